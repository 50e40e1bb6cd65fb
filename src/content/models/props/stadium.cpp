/*
 * Builds what stands in and around an arena, from stands full of fans to a blimp overhead. Signs,
 * lamps and crowds are flat panels or triangles set slightly in front of a solid body. They are
 * mostly collected in a separate builder that is made to glow before it joins the body. Fronts
 * face -z, so a smaller z means nearer to the viewer. Stadium() offers the builders to the rest of
 * the program.
 */
#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "content/models/region.h"

namespace content::props {
namespace {

using namespace palette;

constexpr Color Navy = Color::Hex(0x353f78);

/// Seen only from afar and by the hundred, so a body and a head of one triangle each.
void AddFan(MeshBuilder& crowd, Vec3 seat, engine::RandomStream& random) {
  const Vec3 neck = seat + Vec3(0, random.Range(1.1f, 1.6f), 0);
  crowd.Triangle(seat - Vec3(0, 0.9f, 0), neck + Vec3(-0.7f, 0, 0), neck + Vec3(0.7f, 0, 0),
                 Bright(random.Range(0, 8)).Shaded(random.Range(0.7f, 1.f)));
  // The head sits 0.05 in front of the body, because the two triangles overlap at the neck.
  crowd.Triangle(neck + Vec3(0, -0.1f, -0.05f), neck + Vec3(-0.36f, 0.6f, -0.05f), neck + Vec3(0.36f, 0.6f, -0.05f),
                 Skin.Shaded(random.Range(0.55f, 0.95f)));
}

MeshBuilder Stand(int variant) {
  constexpr int Rows = 6, Seats = 16;
  constexpr float Width = 30, Rise = 1.7f, Run = 2.2f, Front = 2.4f, Top = Front + Rows * Rise, Depth = Rows * Run;
  engine::RandomStream random(variant);
  MeshBuilder stand, lit;
  // The outline is a side view: the turn of -90 degrees makes its x run back along z, while the
  // extrusion gives the width. The slope climbs from 2.4 to 12.6 over a depth of 13.2, with a wall
  // 6 high behind it.
  stand.Extrude({{}, {0, -90, 0}},
                {{0, -1}, {0, Front}, {Depth, Top}, {Depth, Top + 6}, {Depth + 1, Top + 6}, {Depth + 1, -1}}, Width,
                Navy);
  stand.Box({{0, Top + 6.8f, Depth - 5}, {9, 0, 0}}, {Width, 0.5f, 13}, Bright(variant).Shaded(0.9f));
  stand.AppendPair(
      MeshBuilder().Beam({Width / 2 - 0.3f, Top, Depth}, {Width / 2 - 0.3f, Top + 7, Depth - 7}, 0.4f, Chrome));
  for (int row = 0; row < Rows; ++row) {
    for (int seat = 0; seat < Seats; ++seat) {
      // About one seat in ten stays empty. Height and depth both use row + 0.2, which puts the
      // fans on the slope: row 0 is 2.74 up and 0.44 back. The random draws run on from seat to
      // seat, so an extra draw changes all the fans after it.
      if (random.Value() < 0.9f)
        AddFan(lit,
               {Width * ((seat + 0.5f) / Seats - 0.5f) + random.Range(-0.3f, 0.3f), Front + (row + 0.2f) * Rise,
                (row + 0.2f) * Run},
               random);
    }
  }
  for (int i = 0; i < 5; ++i) {
    // Five boards, centred from -12 to 12 and 5.6 wide, reach 14.8 to each side and stay within
    // the stand's 15.
    const float x = 6.f * (i - 2);
    lit.Append(Panel({x, 1.2f, -0.1f}, {5.6f, 1.6f}, Bright(variant + 3 * i)))
        .Append(Panel({x, Top + 4, Depth - 0.1f}, {3.6f, 0.7f}, LampLight));
  }
  return stand.Append(lit.Append(Panel({0, Top + 7.8f, Depth - 11.6f}, {Width, 0.4f}, Neon)).Glow());
}

MeshBuilder Floodlight(int) {
  MeshBuilder mast, head, lamps;
  mast.Lathe({}, {{0.9f, -1, Steel}, {0.4f, 29}}, 5);
  for (const float y : {-1.5f, 0.f, 1.5f}) {
    for (const float x : {-2.55f, -0.85f, 0.85f, 2.55f})
      lamps.Append(Panel({x, y, -0.45f}, {1.4f, 1.2f}, Color::Hex(0xfffbe6)));
  }
  // The head is built round the origin so that it tilts about its own middle, then goes to the top
  // of the mast. The -18 degrees turn the lamps down towards the ground.
  return mast.Append(head.Box({}, {7.2f, 5, 0.7f}, Slate).Append(lamps.Glow()), {{0, 30, -0.5f}, {-18, 0, 0}});
}

MeshBuilder Scoreboard(int) {
  MeshBuilder board, screen;
  board.Box({{0, 17, 0}}, {22, 11, 1.5f}, Slate, 0.4f).AppendPair(Block({7, -1, 0}, {1.2f, 13, 1.2f}, Steel));
  // The layers step forward from the board's face at -0.75 so that they do not flicker. The dark
  // panel is 0.6 smaller each way than the neon one, leaving a glowing frame 0.3 wide.
  screen.Append(Panel({0, 17, -0.85f}, {20.6f, 9.6f}, Neon))
      .Append(Panel({0, 17, -0.95f}, {20, 9}, Color::Hex(0x141838)))
      .Digits({{0, 15.2f, -1.1f}}, "999 m", 4, Yellow);
  for (const float x : {-4.f, 0.f, 4.f}) screen.Append(GoldStar(1.6f), {{x, 19.4f, -1.1f}});
  return board.Append(screen.Glow());
}

MeshBuilder Speaker(int) {
  MeshBuilder speaker;
  speaker.Box({{0, 1.5f, 0}}, {1.8f, 3, 1.5f}, Slate, 0.08f);
  for (const auto& [y, radius] : {std::pair(1.f, 0.72f), std::pair(2.3f, 0.42f)}) {
    // Each cone is a lathe turned to face -z, starting 0.02 in front of the box.
    speaker.Append(
        MeshBuilder()
            .Lathe({{0, y, -0.77f}, {-90, 0, 0}},
                   {{radius, 0, Pink}, {radius * 0.85f, 0.03f, Ink}, {radius * 0.3f, 0.01f, Steel}, {0, 0.1f}}, 10)
            .Glow());
  }
  return speaker;
}

MeshBuilder Blimp(int) {
  MeshBuilder blimp, lit;
  blimp
      .Lathe({{}, {90, 0, 0}},
             {{0, -16, Red},
              {2.4f, -13, Chrome},
              {4.4f, -6, Chrome},
              {4.8f, 3, Chrome},
              {4, 10, Red},
              {2.2f, 14, Red},
              {0, 15.2f}},
             10)
      .Smooth();
  for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
    // The outline's x runs along the blimp and its y away from the axis. The inner corners, at 3
    // and 1, are inside a hull about 3.5 and 1.2 wide there, so the fins join without a gap.
    blimp.Append(MeshBuilder().Extrude({{}, {0, -90, 0}}, {{-9, 3}, {-12.5f, 6}, {-15, 6}, {-14.5f, 1}}, 0.3f, Red),
                 {{}, {0, 0, angle}});
  }
  // These are laid out facing -z and turned to the side at the end, which makes x = -1.5 into z =
  // 1.5, the middle of the cabin. The window strip then lies 0.05 outside the cabin wall.
  lit.Append(Panel({0, 0, -4.7f}, {11, 2.8f}, Navy)).Append(Panel({-1.5f, -5.2f, -1.05f}, {4, 0.6f}, LampLight));
  for (const float x : {-3.2f, 0.f, 3.2f}) lit.Append(GoldStar(1.2f), {{x, -0.1f, -4.8f}});
  return blimp.Box({{0, -5.2f, 1.5f}}, {2, 1.6f, 5.5f}, Slate, 0.3f)
      .AppendPair(MeshBuilder().Append(lit.Glow(), {{}, {0, 90, 0}}));
}

MeshBuilder Container(int variant) {
  const Color color = Bright(variant);
  MeshBuilder container, ribs;
  // Despite its name, z is passed as the panel's x; the quarter turn makes it a place along the
  // container's side.
  for (float z = -2.5f; z < 3; ++z)
    ribs.Append(Panel({z, 1.3f, -1.23f}, {0.4f, 2.2f}, color.Shaded(0.8f)), {{}, {0, 90, 0}});
  for (const float x : {-0.58f, 0.58f}) ribs.Append(Panel({x, 1.3f, -3.03f}, {1, 2.2f}, color.Shaded(0.8f)));
  // The ribs cover one side and one end, and the half turn supplies the opposite two.
  AppendAround(container, ribs, 2);
  return container.Box({{0, 1.3f, 0}}, {2.4f, 2.6f, 6}, color);
}

/// 4 m wide and 3 m high.
MeshBuilder GlassPanel(int) {
  MeshBuilder panel;
  // The paint stops 0.15 short of each edge, which leaves a neon frame. The slanted streak goes on
  // second, over the glass, and ends at the same heights so as not to cross the frame.
  panel.Box({{0, 1.5f, 0}}, {4, 3, 0.12f}, Neon).Paint(Region().X(-1.85f, 1.85f).Y(0.15f, 2.85f), Color::Hex(0x4aa8e8));
  return panel
      .Paint(Region::FromEnd({{-1.3f, 0.15f}, {0.1f, 2.85f}, {0.8f, 2.85f}, {-0.6f, 0.15f}}), Color::Hex(0x9cdcff))
      .Glow();
}

}  // namespace

std::vector<Recipe> Stadium() {
  return {{"stand", Stand, 3}, {"floodlight", Floodlight},  {"scoreboard", Scoreboard}, {"speaker", Speaker},
          {"blimp", Blimp},    {"container", Container, 4}, {"glass_panel", GlassPanel}};
}

}  // namespace content::props

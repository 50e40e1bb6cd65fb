// The web views for promoted games. The downloaded page is never run: they draw the picture that it would show.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "desktop/plugins/overlays/modal_overlay.h"
#include "desktop/plugins/overlays/overlay_parts.h"
#include "desktop/plugins/stand_ins.h"
#include "engine/data/files.h"
#include "engine/render/texture.h"
#include "engine/scene/messages.h"
#include "engine/support/background_work.h"
#include "engine/support/main_thread.h"
#include "engine/ui/raw_image.h"

namespace desktop {
namespace {

using namespace overlay;
using engine::Image;
using Arguments = PluginObject::Arguments;
using Picture = std::shared_ptr<engine::Texture>;

/// A larger picture would hold up the frame that first draws it.
constexpr int LargestPicture = 2048;
constexpr size_t LargestFile = 16 << 20;

Picture ReadPicture(const std::string& path) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) > LargestFile) return nullptr;
  auto image = Image::Decode(engine::ReadFile(path).value_or(""));
  if (!image || std::max(image->width, image->height) > LargestPicture) return nullptr;
  return engine::Texture::Create(std::move(*image), {.mipLevels = 1});
}

/// Decodes the file that the display content names, off the main thread, and calls back on it: with null for no
/// picture.
void LoadPicture(const std::string& displayContent, std::function<void(Picture)> loaded) {
  const auto content = nlohmann::json::parse(displayContent, nullptr, false);
  const std::string path = content.is_object() ? content.value("$asset_path_0$", "") : "";
  engine::BackgroundWork::Run([path, loaded = std::move(loaded), work = engine::BackgroundWork()]() mutable {
    engine::MainThread::Post([loaded = std::move(loaded), picture = ReadPicture(path)] { loaded(picture); });
  });
}

/// The picture, as large as fits the space, as the control of that name.
void AddCreative(SceneObject& root, std::string name, Picture picture, Placement space, std::function<void()> onClick) {
  const Vec2 size(picture->Width(), picture->Height());
  space.size = size * std::min(space.size.x / size.x, space.size.y / size.y);
  engine::ui::Image& face = AddPicture(root, "", space, engine::colors::White.WithAlpha(0));
  engine::ui::AnchoredRect::Create("Creative", face.Object()).Object().Add<engine::ui::RawImage>().texture =
      std::move(picture);
  MakeButton(face, std::move(name), std::move(onClick));
}

/// Holds one banner at a time, from its first show until it is unloaded or another takes its place.
class WebViewBanner : public engine::Tracked {
 public:
  void Show(const std::string& bannerId, const std::string& displayContent) {
    isWanted = true;
    if (bannerId == id) return Present();
    Drop("OnBannerOverriden");
    id = bannerId;
    isLoading = true;
    LoadPicture(displayContent, [self = engine::Ref<WebViewBanner>(this), bannerId](Picture picture) {
      if (self && self->id == bannerId) self->Build(std::move(picture));
    });
  }

  void Hide() {
    isWanted = false;
    if (view) view->SetActive(false);
  }

  void Unload() { Drop("OnBannerUnloaded"); }

 private:
  void Build(Picture picture) {
    isLoading = false;
    if (picture) {
      view = AddCanvas("WebViewBanner", BannerOrder);
      AddCreative(*view, "PromoBanner", std::move(picture), BannerPlace(), [this] { Tell("OnBannerClicked"); });
    }
    isWanted ? Present() : Hide();
  }

  void Present() {
    if (isLoading) return;
    if (view) view->SetActive(true);
    Tell(view ? "OnBannerShown" : "OnBannerFailedToShow");
  }

  void Drop(const char* news) {
    if (!id.empty()) Tell(news);
    id.clear();
    if (SceneObject* dropped = std::exchange(view, nullptr)) {
      dropped->SetActive(false);
      dropped->Destroy();
    }
  }

  void Tell(const char* news) const { engine::Messages::Post("core_CrossPromo_banners", news, id); }

  std::string id;
  engine::Ref<SceneObject> view;
  bool isWanted = false;
  bool isLoading = false;
};

void ShowInterstitial(const std::string& adId, Picture picture) {
  const auto teller = [adId](const char* news) {
    return [adId, news] { engine::Messages::Post("core_CrossPromo_Interstitials", news, adId); };
  };
  if (!picture) return teller("OnAdFailedToShow")();

  ModalOverlay& modal = ModalOverlay::Open("WebViewInterstitial", true);
  modal.closesOnBack = true;
  modal.Closed.AddPermanent(teller("OnAdHidden"));
  AddPicture(modal.Object(), "", Placement::Fill(), Ink);
  AddCreative(modal.Object(), "PromoInterstitial", std::move(picture), Placement::At(Centre, {0, 0}, {1080, 1560}),
              teller("OnAdClicked"));
  AddCloseAdButton(modal);
  teller("OnAdShown")();
}

}  // namespace

void AddWebViews(DesktopBridge& bridge) {
  // Both shows take the creative's identifier, its host page and its display content.
  const auto banner = std::make_shared<WebViewBanner>();
  bridge.Class("com.tarvel.crosspromotion.WebViewBanner")
      .On("ShowBanner",
          [banner](Arguments arguments) { banner->Show(arguments.at(0).AsText(), arguments.at(2).AsText()); })
      .On("HideBanner", [banner] { banner->Hide(); })
      .On("UnloadBanner", [banner] { banner->Unload(); });

  bridge.Class("com.tarvel.crosspromotion.WebViewInterstitial").On("ShowInterstitial", [](Arguments arguments) {
    LoadPicture(arguments.at(2).AsText(),
                [adId = arguments.at(0).AsText()](Picture picture) { ShowInterstitial(adId, std::move(picture)); });
  });
}

}  // namespace desktop

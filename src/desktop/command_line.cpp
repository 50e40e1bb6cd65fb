/*
 * Declares the shared options, lets the caller add its own, then parses them all into Options.
 * Option callbacks run during the parse, so a bad value they reject ends up in the same handler as
 * any other mistake.
 */
#include "desktop/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/data/version.h"

namespace desktop {
namespace {

constexpr int UsageStatus = 2;
constexpr int SmallestSide = 64, LargestSide = 8192;

engine::IVec2 ParseSize(const std::string& text) {
  engine::IVec2 size;
  char rest;
  // The trailing %c catches leftovers: 540x960 converts two items, 540x960a three and 540 one. The
  // clamp then refuses sides out of range, as 32x960 would become 64x960. It is not reached when
  // the conversion fails, so size is not read unset.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
      size != glm::clamp(size, SmallestSide, LargestSide)) {
    throw CLI::ValidationError("--size", "expected a size like 540x960, got " + text);
  }
  return size;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, const std::string& description, Options& options,
                                    const std::function<void(CLI::App&)>& addOwn) {
  const std::map<std::string, AdsMode> adsModes{
      {"fill", AdsMode::Fill}, {"none", AdsMode::None}, {"fail", AdsMode::Fail}};
  CLI::App app(description);
  app.set_version_flag("--version", "Hangtime " + engine::Version::Current().text);
  app.add_option("--data-dir", options.dataDir, "Where progress is kept (default: the XDG data folder)")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Window size (default: 540x960)")
      ->type_name("WxH");
  app.add_option("--language", options.language, "The device's language, such as German (default: from the locale)")
      ->type_name("NAME");
  app.add_option("--remote", options.remote, "Remote configuration as a flat JSON object")->type_name("FILE");
  app.add_option("--services", options.services, "Address of hangtime-services")->type_name("URL");
  // The membership check comes before the callback, so at() finds the name.
  app.add_option_function<std::string>(
         "--ads", [&](const std::string& name) { options.ads = adsModes.at(name); }, "What the test ad network does")
      ->check(CLI::IsMember(adsModes));
  // Must precede the parse, or the caller's options would be unknown.
  if (addOwn) addOwn(app);

  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "error: %s (see --help)\n", error.what());
    return UsageStatus;
  }
}

}  // namespace desktop

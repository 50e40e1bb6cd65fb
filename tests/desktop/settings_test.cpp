/*
 * Checks that settings and notifications outlive restarts, damaged files, a full disk and a killed
 * process, and that data folders and links are refused when they should be. The settings tests
 * share one temporary folder and the globally installed store. Open stands for a launch: it drops
 * the store, installs a new one on the same folder and loads from it. Files are changed by hand
 * after Close, so that the next Open has to cope with what it finds.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <thread>

#include "desktop/checked_links.h"
#include "desktop/data_folder.h"
#include "desktop/plugins/notification_file.h"
#include "desktop/settings_file.h"
#include "engine/math/random.h"
#include "engine/platform/platform.h"
#include "support/console_capture.h"
#include "support/frames.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;

class StoredSettings : public testing::Test {
 protected:
  // Runs before the folder member is destroyed, so the store is uninstalled while its directory
  // still exists.
  ~StoredSettings() override { Close(); }

  void Close() { Platform::Install<SettingsStore>(nullptr); }
  /// As a new launch would.
  void Open() {
    // The new SettingsFile is constructed before Install can replace the old one, so without this
    // two stores would share the folder for a moment.
    Close();
    Platform::Install<SettingsStore>(std::make_shared<desktop::SettingsFile>(folder.Path()));
    Settings::Load();
  }
  void SaveCoins(int coins) {
    Settings::SetInt("coins", coins);
    Settings::SaveNow();
  }

  test::TempFolder folder;
};

TEST_F(StoredSettings, SurviveARestartWithTheirTypes) {
  Open();
  Settings::SetInt("big", 5'000'000'000);
  Settings::SetFloat("whole", 2);
  Settings::SetString("text", "žluť \"1\"");
  // Nothing calls Save or SaveNow here; the values have to reach the file without it.
  test::RunFrames();
  Open();
  EXPECT_EQ(Settings::GetInt64("big"), 5'000'000'000);
  // Five thousand million does not fit an int, so the narrower read stops at the limit instead of
  // wrapping round.
  EXPECT_EQ(Settings::GetInt("big"), INT_MAX);
  EXPECT_EQ(Settings::GetFloat("whole"), 2);
  EXPECT_EQ(Settings::GetString("text"), "žluť \"1\"");
  // A whole number stored as a float stays a float: reading it as an int gives the default, not 2.
  EXPECT_EQ(Settings::GetInt("whole", -1), -1);
  EXPECT_EQ(Settings::GetString("big", "absent"), "absent");
}

TEST_F(StoredSettings, ADamagedFileCostsOnlyTheLastWrite) {
  const test::ConsoleCapture console;
  // In turn: cut off, empty, valid JSON with the wrong root, and plain bytes. The last needs its
  // length, since a C string would end at the leading zero.
  for (const std::string& damage :
       {std::string("{\"coins\": 2"), std::string(), std::string("[1]"), std::string("\0\xff", 2)}) {
    Open();
    SaveCoins(1);
    // The second save leaves 1 as the previous good copy, which is what remains when the file
    // holding 2 is damaged.
    SaveCoins(2);
    Close();
    folder.Write("settings.json", damage);
    Open();
    EXPECT_EQ(Settings::GetInt("coins"), 1);
    EXPECT_EQ(folder.Read("settings.json.damaged"), damage);
    // Another launch shows that the recovered value holds and was not just kept in memory.
    Open();
    EXPECT_EQ(Settings::GetInt("coins"), 1);
  }
}

TEST_F(StoredSettings, AStopWhileADamagedFileIsSetAsideKeepsTheLastGoodCopy) {
  const test::ConsoleCapture console;
  Open();
  SaveCoins(1);
  SaveCoins(2);
  Close();
  // What a kill leaves after the damaged file has been renamed and before the good copy is written back.
  std::filesystem::rename(folder.Path() + "/settings.json", folder.Path() + "/settings.json.damaged");
  Open();
  EXPECT_EQ(Settings::GetInt("coins"), 1);
  SaveCoins(3);
  Open();
  EXPECT_EQ(Settings::GetInt("coins"), 3);
}

TEST_F(StoredSettings, OnAFullDiskTheOldFileStaysAndTheFailureIsLoggedOnce) {
  const test::ConsoleCapture console;
  Open();
  SaveCoins(1);
  {
    const test::FullDisk full;
    SaveCoins(2);
    SaveCoins(3);
  }

  // Memory keeps the newest value although neither save reached the disk; the file still holds 1,
  // as the next Open shows.
  EXPECT_EQ(Settings::GetInt("coins"), 3);
  EXPECT_EQ(console.Count("Cannot write"), 1);
  Open();
  EXPECT_EQ(Settings::GetInt("coins"), 1);
}

TEST_F(StoredSettings, AKilledProcessLeavesWholeFrames) {
  const test::ConsoleCapture console;
  int bought = 0;
  int longestLife = 30000;  // Microseconds; it grows on a machine too slow to get a write in.
  // Goes on past 40 kills until at least one write has landed, because with bought at 0 the checks
  // would prove nothing.
  for (int kills = 0; kills < 40 || bought == 0; ++kills) {
    const pid_t child = fork();
    if (child == 0) {
      // The child never leaves this loop; the kill is what ends it.
      for (Open();; test::RunFrames()) {
        Settings::SetInt("coins", Settings::GetInt("coins") - 1);
        // A padding of changing length changes the size of the file, so kills fall at different
        // points of a write.
        Settings::SetString("padding", std::string(Random::Range(0, 20000), 'x'));
        // Asked for between two changes that belong together. If it wrote at once, a kill could
        // leave one coin spent with no upgrade to show for it.
        Settings::Save();
        Settings::SetInt("upgrades", Settings::GetInt("upgrades") + 1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(1000, longestLife)));
    kill(child, SIGKILL);
    // The child must be gone before the parent opens the same folder.
    waitpid(child, nullptr, 0);

    Open();
    // Progress may stand still when a kill comes before a write, but stored upgrades must never be
    // lost again.
    ASSERT_GE(Settings::GetInt("upgrades"), bought);
    bought = Settings::GetInt("upgrades");
    ASSERT_EQ(Settings::GetInt("coins"), -bought);
    if (bought == 0) longestLife += 20000;
    Close();
  }
  EXPECT_EQ(console.Count("damaged"), 0);
}

TEST(Notifications, OnAFullDiskAreLoggedOnceAndWrittenWhenThereIsRoomAgain) {
  const test::TempFolder folder;
  const test::ConsoleCapture console;
  desktop::NotificationFile notifications(folder.Path());
  {
    const test::FullDisk full;
    notifications.RegisterChannel({.id = "daily"});
    notifications.Schedule({.title = "Come back"}, "daily");
    notifications.CancelAll();
  }
  EXPECT_EQ(console.Count("Cannot write"), 1);

  // The same schedule again: it was never stored, so it is written now.
  notifications.CancelAll();
  EXPECT_NE(folder.Read("notifications.json").find("daily"), std::string::npos);
}

TEST(DataFolders, AreRefusedWhenHeldOrUnwritable) {
  const test::TempFolder folder;
  {
    const desktop::DataFolder held(folder / "new/deep");
    EXPECT_THROW(desktop::DataFolder{folder / "new/deep"}, std::runtime_error);
  }
  // The first holder has left its scope, so the same folder can be taken again.
  EXPECT_NO_THROW(desktop::DataFolder{folder / "new/deep"});
  // A plain file stands where a parent folder would have to be.
  EXPECT_THROW(desktop::DataFolder{folder.Write("file", "") + "/below"}, std::runtime_error);
}

TEST(Links, OnlyWebStoreAndSocialAddressesOpen) {
  for (const char* url : {"https://example.org/a?b=c", "HTTP://example.org", "market://details?id=x", "fb://page/1"}) {
    EXPECT_TRUE(desktop::CheckedLinks::IsAllowed(url)) << url;
  }
  // Local files, scripts, text that looks like an option, bare paths, and web addresses with a
  // line break or a leading space are turned down.
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "https://a\nb", " https://a"}) {
    EXPECT_FALSE(desktop::CheckedLinks::IsAllowed(url)) << url;
  }
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include "desktop/network/curl_http.h"
#include "engine/platform/platform.h"
#include "support/console_capture.h"
#include "support/framework_setup.h"
#include "support/scripted_server.h"

namespace test {

/// The framework with the desktop's HTTP client and a server to talk to.
class OnlineFixture : public testing::Test {
 protected:
  using Delivery = ScriptedServer::Delivery;

  OnlineFixture() { engine::Platform::Install<engine::Http>(std::make_shared<desktop::CurlHttp>()); }
  ~OnlineFixture() override { engine::Platform::Install<engine::Http>(nullptr); }

  FrameworkSetup setup;
  ConsoleCapture console;
  ScriptedServer server;
};

}  // namespace test

#pragma once

#include <string>
#include <vector>

#include "crosspromo/ad_unit_controller.h"

namespace Halvory::Web {
class WebRequest;
}

namespace Halvory::CrossPromo::Zephy {

/// Turns the server's reply to one query into waterfall entries. It holds copies of all it needs, so it may run on the
/// network's thread.
struct ReplyReader {
  /// A longer queue is cut here: every creative costs a download, and work on the main thread.
  static constexpr size_t LongestQueue = 100;

  /// Empty, with the reason in the log, when the reply is of no use.
  std::vector<WaterfallEntry> Read(const Web::WebRequest& request) const;

  AdUnit unit;
  std::string appId;
  std::string bannerHostPage = {};
};

}  // namespace Halvory::CrossPromo::Zephy

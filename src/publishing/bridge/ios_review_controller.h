#pragma once

namespace game {

/// The store's own request for a review, which this platform does not have: see `RateMeController`.
class IOSReviewController {
 public:
  static void RequestReview() {}
};

}  // namespace game

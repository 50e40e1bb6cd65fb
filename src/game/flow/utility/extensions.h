#pragma once

#include <string>

namespace game::Extensions {

/// A short form in the device's culture: 9,999, 12.34K, 123.5K, 2.5M.
std::string KiloFormat(int num);

}  // namespace game::Extensions

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// All of a file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file whole or not at all (write beside it, sync, rename). On failure errno says why.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

/// Adds the bytes to the end of the file, creating it if need be, whole or not at all: what a failed write left behind
/// is cut off again, so that a full disk never leaves half a line. On failure errno says why.
[[nodiscard]] bool AppendFile(const std::string& path, std::string_view bytes);

}  // namespace engine

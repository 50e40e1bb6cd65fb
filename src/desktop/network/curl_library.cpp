/*
 * Finds libcurl's functions in the shared library at run time and hands them out as one table.
 * `Get` loads on its first call and keeps the outcome, and `Error` reads the reason from the same
 * module object.
 */
#include "desktop/network/curl_library.h"

#include <optional>

#include "engine/support/library_on_demand.h"

namespace desktop {
namespace {

engine::LibraryOnDemand& Module() {
  static engine::LibraryOnDemand module("libcurl.so.4");
  return module;
}

std::optional<CurlLibrary> Load() {
  engine::LibraryOnDemand& module = Module();
  CurlLibrary library{};
  module.Find(library.globalInit, "curl_global_init");
  module.Find(library.multiInit, "curl_multi_init");
  module.Find(library.multiCleanup, "curl_multi_cleanup");
  module.Find(library.multiAddHandle, "curl_multi_add_handle");
  module.Find(library.multiRemoveHandle, "curl_multi_remove_handle");
  module.Find(library.multiPerform, "curl_multi_perform");
  module.Find(library.multiInfoRead, "curl_multi_info_read");
  module.Find(library.multiPoll, "curl_multi_poll");
  module.Find(library.multiWakeup, "curl_multi_wakeup");
  module.Find(library.easyInit, "curl_easy_init");
  module.Find(library.easyCleanup, "curl_easy_cleanup");
  module.Find(library.easySetopt, "curl_easy_setopt");
  module.Find(library.easyGetinfo, "curl_easy_getinfo");
  module.Find(library.easyStrerror, "curl_easy_strerror");
  module.Find(library.slistAppend, "curl_slist_append");
  module.Find(library.slistFreeAll, "curl_slist_free_all");
  // One missing function rejects the library as a whole, so callers never meet a table with gaps.
  if (!module.Complete()) return std::nullopt;
  // libcurl wants this before its other functions. It runs once, as part of the static's
  // initialisation in `Get`.
  library.globalInit(CURL_GLOBAL_DEFAULT);
  return library;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  // The language lets one thread initialise this while others wait. A failure is kept too, so
  // loading is not tried again.
  static const std::optional<CurlLibrary> library = Load();
  return library ? &*library : nullptr;
}

const std::string& CurlLibrary::Error() { return Module().Error(); }

}  // namespace desktop

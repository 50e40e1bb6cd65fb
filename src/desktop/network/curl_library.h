#pragma once

#include <curl/curl.h>

#include <string>

namespace desktop {

/// The libcurl functions that the client calls, found when the first transfer starts. Linked in, libcurl would map its
/// TLS, name-lookup, directory and compression libraries into every start, also into the many that never go online.
struct CurlLibrary {
  /// Loads the library once; null when that fails, and `Error` then says why.
  static const CurlLibrary* Get();
  static const std::string& Error();

  decltype(&::curl_global_init) globalInit;
  decltype(&::curl_multi_init) multiInit;
  decltype(&::curl_multi_cleanup) multiCleanup;
  decltype(&::curl_multi_add_handle) multiAddHandle;
  decltype(&::curl_multi_remove_handle) multiRemoveHandle;
  decltype(&::curl_multi_perform) multiPerform;
  decltype(&::curl_multi_info_read) multiInfoRead;
  decltype(&::curl_multi_poll) multiPoll;
  decltype(&::curl_multi_wakeup) multiWakeup;
  decltype(&::curl_easy_init) easyInit;
  decltype(&::curl_easy_cleanup) easyCleanup;
  decltype(&::curl_easy_setopt) easySetopt;
  decltype(&::curl_easy_getinfo) easyGetinfo;
  decltype(&::curl_easy_strerror) easyStrerror;
  decltype(&::curl_slist_append) slistAppend;
  decltype(&::curl_slist_free_all) slistFreeAll;
};

}  // namespace desktop

#pragma once
// libcurl, opened the first time the program goes on the network: the
// library and the two dozen it needs stay out of the program's start-up.

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace net {

// The libcurl calls the program makes.
struct CurlLibrary {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_mime_init) mime_init;
    decltype(&::curl_mime_free) mime_free;
    decltype(&::curl_mime_addpart) mime_addpart;
    decltype(&::curl_mime_data) mime_data;
    decltype(&::curl_mime_type) mime_type;
    decltype(&::curl_mime_filedata) mime_filedata;
    decltype(&::curl_mime_encoder) mime_encoder;
};

// Opens the library once (curl_global_init included); throws NetError with
// a German text when it is missing.
const CurlLibrary& curlLibrary();

}  // namespace net

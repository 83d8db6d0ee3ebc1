/*
 * Performs one blocking GET per call with a curl handle of its own and returns a response that
 * carries either the result or an error text. While the transfer runs, curl calls back into this
 * code to collect headers, collect or refuse the body, and poll the caller's cancel flag. The
 * callbacks share a Transfer that points at the request and the response.
 */
#include "engine/net/HttpClient.h"

// A browser page sends nothing anywhere: its build has no HTTP client, and
// every request fails at once.
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <cctype>
#include <mutex>

namespace Engine {
namespace {

// Header names compare without regard to case, so "content-type" finds "Content-Type".
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

#ifndef __EMSCRIPTEN__
// curl_global_init is not thread-safe; the first request of the process
// does it, once.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Also takes off the line ending that curl leaves on each header line.
std::string Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

// Holds plain pointers to objects in Get's scope, valid because the callbacks run only inside
// curl_easy_perform.
struct Transfer {
  const HttpClient::Request* request;
  HttpClient::Response* response;
  bool stoppedAfterHeaders = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // A new status line (after a 100 Continue, say) starts a new header block.
  if (line.starts_with("HTTP/")) {
    transfer->response->headers.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Only the first colon splits, so "Host: a:80" keeps "a:80" as its value. Lines without a
    // colon, such as the blank one that ends the block, are skipped.
    transfer->response->headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  // Returning any other count would make curl abort the transfer.
  return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  if (transfer->request->headersOnly) {
    // Refusing the first byte of the body ends the transfer; the headers are in.
    transfer->stoppedAfterHeaders = true;
    // curl reports this as a write error, which Get tells apart from a real one by the flag.
    return 0;
  }
  transfer->response->body.append(data, size * count);
  return size * count;
}

// A nonzero answer makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Get reports as
// "cancelled".
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::atomic<bool>* cancel = transfer->request->cancel;
  return cancel && cancel->load() ? 1 : 0;
}

#endif

}  // namespace

// The first match wins; repeated headers have to be read from the list itself.
std::optional<std::string> HttpClient::Response::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return std::nullopt;
}

HttpClient::Response HttpClient::Get(const Request& request) {
  Response response;
  // A request cancelled beforehand never reaches the network.
  if (request.cancel && request.cancel->load()) {
    response.error = "cancelled";
    return response;
  }
#ifdef __EMSCRIPTEN__
  response.error = "no HTTP client in the browser build";
  return response;
#else
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "could not start a request";
    return response;
  }
  Transfer transfer{&request, &response};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are not followed: a 302 comes back as the response, with its Location header.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Worker threads must not be interrupted by curl's own timeout signals.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  if (!request.userAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // curl calls the progress function only when this is off, and without it a cancel would go
  // unnoticed during the transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  // Success means the exchange worked, not that the server agreed: a 404 is ok too, so callers
  // must look at the status. A body refused on purpose counts as success.
  if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && transfer.stoppedAfterHeaders)) {
    response.ok = true;
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.error = "cancelled";
  } else {
    response.error = curl_easy_strerror(code);
  }
  curl_easy_cleanup(curl);
  return response;
#endif
}

}  // namespace Engine

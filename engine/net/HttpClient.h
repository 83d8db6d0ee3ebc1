#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// One GET request and the headers of its reply, through libcurl. Only http
// and https are spoken and redirects are not followed: callers here read a
// header of the first reply. Every request has a connect and a total time
// limit, and can be cancelled from another thread through `cancel`, so a
// worker blocked on a slow server still stops when the game quits. Safe to
// use from any thread.
class HttpClient {
 public:
  struct Request {
    std::string url;
    std::string userAgent;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};
    // The body is not read when only the headers matter.
    bool headersOnly = true;
    // Checked while the transfer runs; true aborts it.
    const std::atomic<bool>* cancel = nullptr;
  };

  struct Response {
    bool ok = false;
    long status = 0;
    // In the order received; names as the server wrote them.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Why the request failed, when it did.
    std::string error;

    // The value of the first header of that name (case-insensitive).
    std::optional<std::string> Header(std::string_view name) const;
  };

  static Response Get(const Request& request);
};

}  // namespace Engine

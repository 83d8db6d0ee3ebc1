/*
 * Listens on a loopback socket and serves clients one after another on its own thread, started by
 * the constructor and joined by the destructor. The test's thread reads the request count from an
 * atomic and the request texts under a mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A web server on 127.0.0.1 inside the test process, so the network clock
// is tested without the outside network. It either answers every request
// with a fixed status and header block or hangs up at once (a server that
// refuses).
class LocalHttpServer {
 public:
  enum class Mode { Answer, HangUp };

  explicit LocalHttpServer(Mode mode, std::string dateHeader = "", std::string status = "200 OK")
      : mMode(mode), mDateHeader(std::move(dateHeader)), mStatus(std::move(status)) {
    mListener = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(mListener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below. Servers in
    // parallel tests therefore do not collide, and Url() is valid once the constructor returns.
    address.sin_port = 0;
    bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(mListener, 16);
    socklen_t length = sizeof address;
    getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    mThread = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // The thread polls mListener until it sees the flag, so the socket is closed only after the
    // join.
    mStop = true;
    mThread.join();
    close(mListener);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/"; }
  int Requests() const { return mRequests.load(); }
  std::vector<std::string> RequestTexts() const {
    std::lock_guard lock(mMutex);
    return mTexts;
  }

 private:
  void Serve() {
    while (!mStop) {
      pollfd waiting{mListener, POLLIN, 0};
      // Waits at most 20 ms, so the loop soon sees mStop; a blocking accept would leave the
      // destructor stuck in join.
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int client = accept(mListener, nullptr, nullptr);
      if (client < 0) continue;
      // Counted before the mode is looked at, so connections that are hung up on count too.
      ++mRequests;
      if (mMode == Mode::Answer) Answer(client);
      close(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      // A request may arrive in pieces, so they are gathered until the blank line that ends the
      // headers. A client that leaves earlier gets no reply and is not recorded.
      const ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, static_cast<size_t>(got));
    }
    {
      std::lock_guard lock(mMutex);
      mTexts.push_back(request);
    }
    std::string reply = "HTTP/1.1 " + mStatus + "\r\n";
    if (!mDateHeader.empty()) reply += "Date: " + mDateHeader + "\r\n";
    reply += "Content-Length: 5\r\nConnection: close\r\n\r\nhello";
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE could end
    // the test process.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  Mode mMode;
  std::string mDateHeader;
  std::string mStatus;
  int mListener = -1;
  int mPort = 0;
  std::atomic<bool> mStop{false};
  std::atomic<int> mRequests{0};
  mutable std::mutex mMutex;
  std::vector<std::string> mTexts;
  std::thread mThread;
};

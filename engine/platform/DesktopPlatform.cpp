/*
 * Answers the platform questions from the operating system or, in a browser build, from the page.
 * Language, host name and data folder come from HostEnvironment, with fallbacks added where an
 * answer may be empty or zero. OpenURL passes each link through IsWebLink first, on both builds,
 * before a browser sees it.
 */
#include "engine/platform/DesktopPlatform.h"

// In a browser page the page itself answers: whether the browser is online,
// and a link opens in a new tab. No process is started, no socket opened.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <thread>

#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace Engine {
namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string DesktopPlatform::SystemLanguage() const { return HostEnvironment::SystemLanguage(); }

std::string DesktopPlatform::DeviceName() const {
  std::string name = HostEnvironment::HostName();
  return name.empty() ? "localhost" : name;
}

int DesktopPlatform::ProcessorCount() const {
  unsigned count = std::thread::hardware_concurrency();
  // hardware_concurrency may answer 0 when the count is unknown, while callers are promised at
  // least 1.
  return count == 0 ? 1 : static_cast<int>(count);
}

std::string DesktopPlatform::DataFolder() const { return HostEnvironment::DataFolder(); }

bool DesktopPlatform::IsInternetReachable() const {
#ifdef __EMSCRIPTEN__
  // The script yields 1 or 0 because EM_ASM_INT hands back an integer.
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
    // getifaddrs lists interfaces without an address too, with a null pointer here.
    if (!entry->ifa_addr) continue;
    int family = entry->ifa_addr->sa_family;
    unsigned flags = entry->ifa_flags;
    // Loopback is up even on a machine with no network, so it doesn't count. This looks at local
    // interfaces only; no remote host is contacted.
    reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                !(flags & IFF_LOOPBACK);
  }
  // The list belongs to the caller and is freed once, after the loop has stopped at the first
  // match or the end.
  freeifaddrs(list);
  return reachable;
#endif
}

bool DesktopPlatform::IsWebLink(const std::string& url) {
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
  for (char c : url) {
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool DesktopPlatform::OpenURL(const std::string& url) {
  if (!IsWebLink(url)) {
    Log::Error("OpenURL refused a link that is not http or https: " + url);
    return false;
  }
#ifdef __EMSCRIPTEN__
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  return true;
#else
  // A std::string gives the writable characters that argv's type asks for.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  // No shell: the link is one argument, whatever characters it holds.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Log::Error("OpenURL couldn't start xdg-open for " + url);
    return false;
  }
  // Waiting reaps the child, which would otherwise stay a zombie; a detached thread does it so the
  // caller isn't held up. The exit status is dropped, so true means only that xdg-open started.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
#endif
}

}  // namespace Engine

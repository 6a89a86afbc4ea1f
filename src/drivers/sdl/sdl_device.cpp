/*
 * Tells whether a network interface is up, rumbles controllers and opens links, by way of the
 * system's interface list and SDL. The joystick part of SDL starts with the first vibration and
 * stays until the SdlDevice goes.
 */
#include "drivers/sdl/sdl_device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "drivers/sdl/subsystem.h"

namespace kelvor {
namespace {

constexpr Uint16 kRumbleStrength = 0xa000;

}  // namespace

SdlDevice::SdlDevice(bool serverIsOnLoopback) : serverIsOnLoopback_(serverIsOnLoopback) {}
SdlDevice::~SdlDevice() = default;

bool SdlDevice::IsNetworkAvailable() {
  if (serverIsOnLoopback_) return true;
  ifaddrs* interfaces = nullptr;
  // Where the system will not say, the requests themselves find out.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // An interface may come without an address, and does not count as a network then.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // One running interface with an IPv4 or IPv6 address, other than loopback, is enough; no
    // server is contacted.
    found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

void SdlDevice::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  if (!joysticks_) joysticks_ = std::make_unique<Subsystem>(SDL_INIT_JOYSTICK);
  if (!joysticks_->IsRunning()) return;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    // Closing one would end its rumble, so they stay open until the subsystem stops.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // Null means that it is not open yet, so a controller is opened when it is first met.
    if (!joystick) joystick = SDL_JoystickOpen(index);
    if (joystick) SDL_JoystickRumble(joystick, kRumbleStrength, kRumbleStrength, milliseconds);
  }
}

bool SdlDevice::Open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace kelvor

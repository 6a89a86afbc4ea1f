// The social network. Reached as Use<SocialNetwork>(). Main thread only; answers come in a later frame, also
// while the time scale is 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/callback.h"
#include "platform/engine/core/service.h"
#include "platform/services/analytics_service.h"

namespace kelvor {

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty unless the login failed
};

struct GraphResult {
  // "me?fields=..." answers {"id", "name", "picture": {"data": {"url"}}}; "/me/friends" {"data": [...]}.
  std::string json;
  std::string error;  // empty on success
};

struct SharedLink {
  std::string url;
  std::string title;
  std::string description;
  std::string pictureUrl;
};

class SocialNetwork : public Service {
 public:
  virtual bool IsInitialized() const = 0;
  // `onAppShown` is told false when the network's own screens cover the app, and true when they leave.
  virtual void Initialize(Callback<> done, Callback<bool> onAppShown) = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(const std::vector<std::string>& readPermissions, Callback<SocialLoginResult> done) = 0;
  virtual bool IsLoggedIn() const = 0;
  // None while logged out. A secret: never log or store it.
  virtual std::optional<std::string> AccessToken() const = 0;
  // For a backend that is shown a token: the id of the account it was given to, unless it is not valid now.
  virtual std::optional<std::string> AccountOfToken(const std::string& token) const = 0;
  virtual void LogOut() = 0;

  // A GET request to the network's graph.
  virtual void Query(const std::string& path, Callback<GraphResult> done) = 0;
  virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void ShareLink(const SharedLink& link) = 0;
  virtual void SendAppRequest(const std::string& message, const std::string& title) = 0;
};

}  // namespace kelvor

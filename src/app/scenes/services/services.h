// What the shipped scenes hold for advertising, analytics, signing in and the remote features.
#pragma once

namespace kelvor {
class Node;
class SAFPopUp;
}  // namespace kelvor

namespace kelvor::scenes {

// For the persistent scene: the kit's advertising and analytics, the features hub and the reminder.
void AddServiceManagers(Node& root);
// For the persistent scene: where the local advertising network and social network show themselves.
void AddHouseAds(Node& root);
void AddSignInSheet(Node& root);

// For the lobby: the promotion button with its pop-up, and the rating prompt.
void AddPromotion(Node& root);
void AddRateUs(Node& root);

// Covers `parent` while it shows, and starts hidden.
SAFPopUp& AddHubPopUp(Node& parent, const char* name, const char* linkLabel);

}  // namespace kelvor::scenes

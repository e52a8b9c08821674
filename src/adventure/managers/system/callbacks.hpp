#pragma once

#include "adventure/prelude.hpp"
#include "platform/native/alert.hpp"
#include "platform/native/popups.hpp"

namespace adventure::Callbacks {

OptionalText System_GetInfo(std::string_view property);
std::string System_GetPlatformName();
std::string System_GetPlatform();
std::string System_GetEnvironment();
bool System_IsSimulator();
bool System_IsDesktop();
bool System_IsWindows();
bool System_IsOSX();
bool System_IsIOS();
bool System_IsAndroid();
bool System_IsAppleTV();
std::string System_GetAppStore();
std::string System_GetAppName();
std::string System_GetVersionString();
bool System_ShadersSupported();

void System_Vibrate();
void System_ShowActivityIndicator();
void System_HideActivityIndicator();
/// Each text may be a language key. The title is the game's name unless one is given.
Task System_ShowAlert(const OptionalText& title = {}, const std::string& message = {},
                      std::vector<std::string> buttons = {}, AlertListener listener = {});
void System_RequestExit();
/// Notes the slot to resume, and ends the run without the exit event.
void System_ForceExit();
/// Into the photo library, unless a directory is given.
void System_NewScreenshot(std::optional<BaseDir> base = {});
void System_WriteFile(const std::string& name, std::string_view text = {}, BaseDir base = BaseDir::Documents);
OptionalText System_ReadFile(const std::string& name, BaseDir base = BaseDir::Documents);

bool System_CanShowPopup(Popup popup, const std::string& service = {});
void System_ShowPopup(Popup popup, PopupOptions options);
void System_RequestAppRating();
/// The page of this app, or of the one whose ids are given.
void System_RequestAppStore(PopupOptions ids = {});
void System_SendEmail(const std::string& to, const std::string& subject, const std::string& body,
                      const std::optional<FilePath>& attachment = {});
void System_SendTweet(const std::string& message, const std::optional<FilePath>& image = {},
                      const std::string& url = {}, PopupListener listener = {});
void System_PostFacebookStatus(const std::string& message, const std::optional<FilePath>& image = {},
                               const std::string& url = {}, PopupListener listener = {});
void System_ShareOnAndroid(const std::string& message, const std::optional<FilePath>& image = {},
                           const std::string& url = {}, PopupListener listener = {});

bool System_OpenUrl(const std::string& url);
void System_ShowOtherGames();
void System_ShowNewsletter();
/// Its addresses are the settings `website`, `desktopStore` and `hosts` (by store) of the section `build.links`.
std::string System_GetAppStoreLink();

} // namespace adventure::Callbacks

#pragma once

#include "adventure/scene.hpp"

// Apart from the look-ups of aliases, these act on the primary scene, also when an overlay's script calls them.
namespace adventure::Callbacks {

/// Of several aliases, the first in the file.
OptionalText Scene_GetAlias(const std::string& sceneName);
OptionalText Scene_GetSceneFromAlias(const std::string& alias);
OptionalText Scene_GetSceneVerboseName(const std::string& alias);
OptionalText Scene_GetCurrentSceneAlias();

/// Without an alias the flag is the current scene's, which goes by its name when it has no alias.
void Scene_SetFlag(std::string_view name, Json value, std::string_view alias = {}, bool silent = false);
Value Scene_GetFlag(std::string_view name, std::string_view alias = {});

Timer Scene_NewTimer(double delay, Action action, int iterations = 1, const std::string& key = {});
Timer Scene_GetTimer(const std::string& key);
void Scene_CancelTimer(const std::string& key);
void Scene_PauseTimer(const std::string& key);
void Scene_ResumeTimer(const std::string& key);
void Scene_CancelTimers();
Transition Scene_NewTransition(const Visual& object, TransitionParams params, TransitionKind kind = TransitionKind::To,
                               const std::string& key = {});
Transition Scene_GetTransition(const std::string& key);
void Scene_CancelTransition(const std::string& key);
void Scene_CancelTransitions();

/// With a final slash; empty for an unknown alias.
std::string Scene_GetLayoutDirectory(const OptionalText& alias = {});
GroupHandle Scene_GetVisual();
Element& Scene_GetElement(std::string_view name);
ElementList Scene_GetElementsWithProperty(std::string_view property, const Json& value = {});
void Scene_ShowElement(std::string_view name);
void Scene_HideElement(std::string_view name);
void Scene_MoveElementToScreenEdge(Element& element, Edge edge, double margin = 0);
void Scene_MoveElementToScreenEdge(std::string_view name, Edge edge, double margin = 0);
Value Scene_GetData();
Value Scene_GetData(std::string_view key);
void Scene_SkipPuzzle();

void Scene_AddPointOfInterest(Element& element);
void Scene_AddPointOfInterest(std::string_view name);
void Scene_RemovePointOfInterest(Element& element);
void Scene_RemovePointOfInterest(std::string_view name);
void Scene_ClearPointsOfInterest();
/// From 1.
Element& Scene_GetPointOfInterest(int position);
ElementList Scene_GetPointsOfInterest();
int Scene_CountPointsOfInterest();

} // namespace adventure::Callbacks

#pragma once
// The kinds of scene a set is made of, and how a set's scene is meant to be loaded.

namespace Core {

// Loader is the scene opened first; it is never part of a set.
enum class SceneType { Core = 0, Environment = 1, UI = 2, Level = 3, Loader = 4 };

// Every item of a set is made with Override; scenes are nevertheless always loaded additively,
// and the value takes part in no decision.
enum class SceneLoadingType { Additive = 0, Override = 1 };

const char* NameOf(SceneType type);

}  // namespace Core

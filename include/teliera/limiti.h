#pragma once

namespace teliera {

/// Deepest nesting of groups that the readers of a note accept: a group that stands in the root
/// is at level 1. Deeper notes are refused, since every walk of the tree recurses once a level.
constexpr int ProfonditaMassima = 1000;

} // namespace teliera

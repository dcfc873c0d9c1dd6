#pragma once

// The window properties in which the stand-in for the annotation services
// keeps a control's annotations: its state and live setting as the number
// plus one, its description as a global atom.
namespace annotation_recorder {

inline constexpr const wchar_t* kState = L"TovrelTestAnnotatedState";
inline constexpr const wchar_t* kDescription = L"TovrelTestAnnotatedDescription";
inline constexpr const wchar_t* kLiveSetting = L"TovrelTestAnnotatedLiveSetting";

} // namespace annotation_recorder

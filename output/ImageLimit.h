#pragma once

// The most images one slideshow may hold. The page passes its images as the
// arguments of one `new Array (...)` call, and each browser engine stops
// running such a call past a count of its own (measured with
// tests/browser/measure-image-limit.mjs: Chromium 62,411, Firefox ESR 65,535,
// WebKitGTK 638,726), so the limit keeps a fifth of the lowest in reserve.
inline constexpr int kMaxImages = 49'900;

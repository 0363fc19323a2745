#pragma once

// How web copies are made; a copy made with other settings is made again.
struct WebCopySettings {
    int longestSide = 1920; // pixels; a smaller picture keeps its size
    int quality = 85;       // of a JPEG copy
    int threads = 0;        // pictures decoded at once; 0: one per core
};

// The sizes --web-copies takes.
constexpr int kSmallestWebCopy = 16;
constexpr int kLargestWebCopy = 65500; // JPEG's own limit

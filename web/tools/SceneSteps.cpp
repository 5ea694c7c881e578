// korvalen-scene-steps <width> <height> <p1,p2,...>: the native slider step, timed one step at
// a time, beside which the browser benchmark (web/tests/bench.mjs) puts the page's. Each step
// is the scene's step, its paint and the taking of the changed rectangles, as the page does
// before it copies them. Prints the time of each step in milliseconds, one a line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "scene/DiagramScene.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvalen-scene-steps <width> <height> <p1,p2,...>\n");
        return 2;
    }
    korvalen::DiagramScene scene(std::atoi(argv[1]), std::atoi(argv[2]));
    scene.Paint();
    scene.TakeChangedRects();
    std::vector<int> positions;
    std::stringstream list(argv[3]);
    for (std::string item; std::getline(list, item, ',');) {
        positions.push_back(std::atoi(item.c_str()));
    }
    using Clock = std::chrono::steady_clock;
    for (const int position : positions) {
        const Clock::time_point start = Clock::now();
        scene.SetSliderPosition(position);
        scene.Paint();
        static_cast<void>(scene.TakeChangedRects());
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        std::printf("%.6f\n", took.count());
    }
    return 0;
}

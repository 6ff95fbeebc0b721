// Writes the largest class file a class may have (MostClassCodes codes of
// one set), for the browser suite to time the page's open of it:
//   write_largest_class FILE.json
#include "LargestClass.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_largest_class FILE.json\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << LargestClassFile();
    return out.good() ? 0 : 1;
}

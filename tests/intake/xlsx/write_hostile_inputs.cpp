// Writes the hostile inputs to a folder, for measuring the tool on them:
//   write_hostile_inputs DIR
//   /usr/bin/time -v tallyrise load DIR/FILE --json > /dev/null
#include <cstdio>
#include <fstream>
#include <iostream>

#include "hostile_inputs.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_hostile_inputs DIR\n";
        return 2;
    }
    for (const auto& input : tallyrise::test::hostileInputs()) {
        const std::string path = std::string(argv[1]) + "/" + input.name;
        std::ofstream file(path, std::ios::binary);
        file.write(input.bytes.data(), static_cast<std::streamsize>(input.bytes.size()));
        if (!file) {
            std::cerr << "could not write " << path << "\n";
            return 1;
        }
        std::cout << path << " (" << input.bytes.size() << " bytes): "
                  << (input.expected.empty() ? "a table" : input.expected) << "\n";
    }
    return 0;
}

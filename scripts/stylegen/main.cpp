// Writes the styles folder: the decoration image sets and the rulers background.
//   stylegen OUTPUT_FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "CGifWriter.h"
#include "CStyleArt.h"

namespace {

bool WriteGif(const std::string& path, const CGreyImage& image) {
    const std::vector<uint8_t> bytes = CGifWriter::Encode(image);
    // Written under a temporary name first, so a broken run leaves no half picture.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closing here flushes the buffer, so a full disk shows in the stream state tested next;
        // the destructor would hide it.
        out.close();
        if (!out) {
            // Some bytes may already be on disk, so the partial file is removed before the failure
            // is reported.
            std::remove(temp.c_str());
            return false;
        }
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stylegen OUTPUT_FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    // "out" becomes "out/", which gives "out/b1.gif" below. An empty argument stays empty, so the
    // files land in the current folder and not in the root folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    try {
        // Thirteen sets of four parts make 52 pictures, b1.gif to l13.gif. The first failure ends
        // the run with status 1; pictures renamed into place before it stay.
        for (int set = CStyleArt::kFirstSet; set <= CStyleArt::kLastSet; ++set)
            for (char part : {'b', 's', 'r', 'l'}) {
                const std::string path = folder + part + std::to_string(set) + ".gif";
                if (!WriteGif(path, CStyleArt::Draw(set, part))) {
                    std::fprintf(stderr, "stylegen: cannot write %s\n", path.c_str());
                    return 1;
                }
            }
        if (!WriteGif(folder + "rulers.gif", CStyleArt::Rulers())) {
            std::fprintf(stderr, "stylegen: cannot write %srulers.gif\n", folder.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stylegen: %s\n", e.what());
        return 1;
    }
    return 0;
}

// The I/O floor of the benchmark: copies a file line by line with the standard library's
// buffered streams and nothing else, so the converter's time can be compared with the
// cost of just reading and writing the same bytes.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: line-copy INPUT OUTPUT\n");
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!in || !out) {
        std::fprintf(stderr, "line-copy: cannot open files\n");
        return 1;
    }
    char line[1024];
    while (std::fgets(line, sizeof line, in)) {
        if (std::fputs(line, out) == EOF) return 1;
    }
    bool failed = std::ferror(in) != 0;
    if (std::fclose(out) != 0) failed = true;
    std::fclose(in);
    return failed ? 1 : 0;
}

// Writes a large 277 claim status response for the report benchmark: one interchange and
// group, transaction sets of up to 1000 claims under one payer, receiver and provider, two
// STC segments per claim and a service line on every fourth claim, one segment per line.
// The codes come from the sample code tables, so that every description is found.
// Usage: generate-277 CLAIMS OUTPUT
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr long kClaimsPerSet = 1000;

// Category, status and entity composites and the procedure codes of the generated claims.
constexpr const char* kFirstStatus[] = {"F1:65", "A2:20", "P2:0", "F2:107:QC"};
constexpr const char* kSecondStatus[] = {"A7:21:IL", "A1:19:PR", "R4:454", "F0:1"};
constexpr const char* kProcedures[] = {"HC:99213:25", "HC:36415", "HC:97110:GP::59", "HC:80053"};
constexpr std::size_t kVariants = 4;

class SegmentWriter {
public:
    explicit SegmentWriter(std::FILE* file) : file_(file) {}
    // Writes one segment (without terminator) and counts it for the SE.
    void Write(const std::string& segment) {
        buffer_ += segment;
        buffer_ += "~\n";
        ++in_set_;
        if (buffer_.size() > (1u << 20)) Flush();
    }
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        buffer_.clear();
    }
    long SegmentsInSet() const { return in_set_; }
    void StartSet() { in_set_ = 0; }

private:
    std::FILE* file_;
    std::string buffer_;
    long in_set_ = 0;
};

std::string number(long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*ld", width, value);
    return text;
}

void write_claim(SegmentWriter& out, long claim, long hl, long parent) {
    const std::size_t variant = static_cast<std::size_t>(claim) % kVariants;
    const std::string id = number(claim, 7);
    out.Write("HL*" + std::to_string(hl) + "*" + std::to_string(parent) + "*22*0");
    out.Write("DMG*D8*19" + number(40 + claim % 50, 2) + "0" + number(1 + claim % 9, 1) + "15*" +
              (claim % 2 ? "F" : "M"));
    out.Write("NM1*IL*1*SURNAME" + id + "*GIVEN****MI*MBR" + id);
    out.Write("TRN*2*TRACE" + id);
    out.Write(std::string("STC*") + kFirstStatus[variant] + "*20250611*WQ*210.5*168*20250612*CHK*20250613*EFT" + id);
    out.Write(std::string("STC*") + kSecondStatus[variant] + "*20250611*U*210.5");
    out.Write("REF*1K*ICN" + id);
    out.Write("REF*EJ*ACCT" + id);
    out.Write("DTP*472*D8*20250602");
    if (claim % 4 == 0) {
        out.Write(std::string("SVC*") + kProcedures[(claim / 4) % kVariants] + "*135*110*0300***1");
        out.Write("STC*F1:65*20250611*WQ*135*110");
        out.Write("REF*FJ*1");
        out.Write("DTP*472*D8*20250602");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate-277 CLAIMS OUTPUT\n");
        return 2;
    }
    long claims = std::strtol(argv[1], nullptr, 10);
    std::FILE* file = std::fopen(argv[2], "wb");
    if (claims < 1 || !file) {
        std::fprintf(stderr, "generate-277: need a positive claim count and a writable output\n");
        return 2;
    }
    SegmentWriter out(file);
    out.Write("ISA*00*          *00*          *ZZ*BENCHPAYER     *ZZ*BENCHPRACT     *250612*0815*^*00501*000000001*0*P*:");
    out.Write("GS*HN*BENCHPAYER*BENCHPRACT*20250612*0815*1*X*005010X212");
    long sets = 0;
    for (long first = 1; first <= claims; first += kClaimsPerSet) {
        ++sets;
        out.StartSet();
        const std::string control = number(sets, 4);
        out.Write("ST*277*" + control + "*005010X212");
        out.Write("BHT*0010*08*BENCH" + control + "*20250612*0815*DG");
        out.Write("HL*1**20*1");
        out.Write("NM1*PR*2*BENCHMARK HEALTH PLAN*****PI*BHP01");
        out.Write("HL*2*1*21*1");
        out.Write("NM1*41*2*BENCHMARK BILLING*****46*BB01");
        out.Write("HL*3*2*19*1");
        out.Write("NM1*1P*2*BENCHMARK CLINIC*****XX*1326041598");
        long hl = 3;
        for (long claim = first; claim < first + kClaimsPerSet && claim <= claims; ++claim) {
            write_claim(out, claim, ++hl, 3);
        }
        out.Write("SE*" + std::to_string(out.SegmentsInSet() + 1) + "*" + control);
    }
    out.Write("GE*" + std::to_string(sets) + "*1");
    out.Write("IEA*1*000000001");
    out.Flush();
    return std::fclose(file) == 0 ? 0 : 1;
}

#include "authoring/core/Packer.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <thread>

#include "LzmaEnc.h"

#include "common/HostPath.h"

namespace pellix {
namespace {

void* Allocate(void*, size_t Size) { return Size ? ::operator new(Size, std::nothrow) : nullptr; }
void Release(void*, void* Address) { ::operator delete(Address); }
ISzAlloc kAlloc = {Allocate, Release};

// A packed block of at most Limit bytes, or nothing when it would not be smaller than that.
Result<std::optional<Bytes>> Pack(std::span<const std::uint8_t> In, std::size_t Limit, int Level,
                                  std::uint8_t (&Props)[kLzmaPropsSize]) {
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.level = Level;
    props.dictSize = std::max<std::uint32_t>(1u << 12, static_cast<std::uint32_t>(In.size()));
    props.numThreads = 1;
    Bytes out(Limit);
    SizeT outSize = out.size(), propsSize = kLzmaPropsSize;
    const SRes r = LzmaEncode(out.data(), &outSize, In.data(), In.size(), &props, Props, &propsSize, 0,
                              nullptr, &kAlloc, &kAlloc);
    if (r == SZ_ERROR_OUTPUT_EOF || (r == SZ_OK && outSize >= Limit))
        return std::optional<Bytes>();
    if (r == SZ_ERROR_MEM)
        return MakeError(ErrorKind::Io, "out of memory while packing the installer's contents");
    if (r != SZ_OK || propsSize != kLzmaPropsSize)
        return MakeError(ErrorKind::Internal, "the installer's contents could not be packed (LZMA error " +
                                                  std::to_string(r) + ")");
    out.resize(outSize);
    return std::optional<Bytes>(std::move(out));
}

} // namespace

PackKind PackKindOf(std::span<const std::uint8_t> Sample) {
    if (Sample.size() < 4096)
        return PackKind::Normal;
    std::uint8_t props[kLzmaPropsSize];
    // Packed to less than 97 % by the fastest level: worth a packed block.
    auto packed = Pack(Sample, Sample.size() / 100 * 97, 1, props);
    if (!packed || !packed->has_value())
        return PackKind::Stored;
    return (*packed)->size() < Sample.size() / 100 ? PackKind::Fast : PackKind::Normal;
}

namespace {

std::string LowerAscii(std::string_view Text) {
    std::string out(Text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Extension first, then the name: "car1.dff" sorts beside "car0.dff", not beside "car1.txd".
std::pair<std::string, std::string> AlikeKey(const std::string& Name) {
    const std::size_t dot = Name.rfind('.');
    return {LowerAscii(dot == std::string::npos ? std::string_view() : std::string_view(Name).substr(dot)),
            LowerAscii(Name)};
}

// The dictionary sizes an LZMA header can name exactly (2^n and 3 * 2^n), from 4 KiB up to the
// shared bound: any other size is rounded up to one of them in the stream's properties.
std::vector<std::uint32_t> DictionarySizes() {
    std::vector<std::uint32_t> sizes;
    for (std::uint32_t n = 4096; n <= kPackDictionaries; n *= 2) {
        sizes.push_back(n);
        if (n / 2 * 3 <= kPackDictionaries) sizes.push_back(n / 2 * 3);
    }
    return sizes;
}

// The smallest dictionary that holds a stream of Size bytes whole, or the largest one within Cap.
std::uint32_t DictionaryFor(std::uint64_t Size, std::uint64_t Cap) {
    std::uint32_t best = 4096;
    for (std::uint32_t d : DictionarySizes()) {
        if (d > Cap) break;
        best = d;
        if (d >= Size) break;
    }
    return best;
}

// A stream's files in the order they are packed (see PlanStreams).
void OrderStream(PackStreamPlan& Stream, const std::vector<PackItem>& Items) {
    auto alike = [&](std::size_t A, std::size_t B) {
        const auto ka = AlikeKey(Items[A].Name), kb = AlikeKey(Items[B].Name);
        return ka != kb ? ka < kb : A < B;
    };
    std::vector<std::size_t> files = Stream.Files;
    if (Stream.Size <= Stream.Dictionary) {
        std::sort(files.begin(), files.end(), alike);
        Stream.Files = files;
        return;
    }
    std::sort(files.begin(), files.end(), [&](std::size_t A, std::size_t B) {
        return Items[A].FirstUse != Items[B].FirstUse ? Items[A].FirstUse < Items[B].FirstUse : A < B;
    });
    Stream.Files.clear();
    for (std::size_t at = 0; at < files.size();) {
        std::size_t stop = at + 1;
        std::uint64_t run = Items[files[at]].Size;
        while (stop < files.size() && run + Items[files[stop]].Size <= Stream.Dictionary) run += Items[files[stop++]].Size;
        std::sort(files.begin() + static_cast<std::ptrdiff_t>(at), files.begin() + static_cast<std::ptrdiff_t>(stop), alike);
        Stream.Files.insert(Stream.Files.end(), files.begin() + static_cast<std::ptrdiff_t>(at),
                            files.begin() + static_cast<std::ptrdiff_t>(stop));
        at = stop;
    }
}

// Below this much packable data one encoder is quick enough, and a second would only cut the
// dictionary in two.
constexpr std::uint64_t kSplitAbove = std::uint64_t(16) << 20;
constexpr std::uint32_t kFastDictionary = std::uint32_t(1) << 20;

} // namespace

std::vector<std::uint64_t> FileOffsets(const std::vector<PackStreamPlan>& Plan, const std::vector<PackItem>& Items) {
    std::uint64_t total = 0;
    for (const auto& s : Plan) total += s.Size;
    std::vector<std::uint64_t> offsets(Items.size(), total);
    std::uint64_t at = 0;
    for (const auto& s : Plan)
        for (std::size_t n : s.Files) {
            offsets[n] = at;
            at += Items[n].Size;
        }
    return offsets;
}

std::vector<PackStreamPlan> PlanStreams(const std::vector<PackItem>& Items) {
    std::vector<std::size_t> packable, fast, stored;
    for (std::size_t n = 0; n < Items.size(); ++n) {
        if (Items[n].Size == 0) continue; // placed at the end of the last stream, holding nothing
        (Items[n].Kind == PackKind::Stored ? stored : Items[n].Kind == PackKind::Fast ? fast : packable).push_back(n);
    }
    std::uint64_t fastSize = 0;
    for (std::size_t n : fast) fastSize += Items[n].Size;
    // Repeats of a few bytes need no reach: the fast stream's dictionary is small, and the rest
    // of the shared bound is the others'.
    const std::uint32_t fastDictionary = fast.empty() ? 0 : DictionaryFor(fastSize, kFastDictionary);
    const std::uint64_t shared = kPackDictionaries - std::min<std::uint64_t>(fastDictionary, fastSize);
    std::sort(packable.begin(), packable.end(), [&](std::size_t A, std::size_t B) {
        const auto ka = AlikeKey(Items[A].Name), kb = AlikeKey(Items[B].Name);
        return ka != kb ? ka < kb : A < B;
    });
    std::uint64_t total = 0;
    for (std::size_t n : packable) total += Items[n].Size;

    // Two streams where the extension changes nearest the middle, when the smaller side is
    // worth a thread of its own.
    std::size_t cut = 0;
    if (total > kSplitAbove) {
        std::uint64_t before = 0, best = total;
        for (std::size_t i = 1; i < packable.size(); ++i) {
            before += Items[packable[i - 1]].Size;
            if (AlikeKey(Items[packable[i - 1]].Name).first == AlikeKey(Items[packable[i]].Name).first) continue;
            const std::uint64_t larger = std::max(before, total - before);
            if (larger < best) best = larger, cut = i;
        }
        if (cut && total - best < total / 10) cut = 0;
    }
    std::vector<PackStreamPlan> plan;
    auto addPacked = [&](std::size_t From, std::size_t To) {
        PackStreamPlan s;
        s.Files.assign(packable.begin() + static_cast<std::ptrdiff_t>(From), packable.begin() + static_cast<std::ptrdiff_t>(To));
        for (std::size_t n : s.Files) s.Size += Items[n].Size;
        plan.push_back(std::move(s));
    };
    if (cut) {
        addPacked(0, cut);
        addPacked(cut, packable.size());
        // The shared dictionary divided by the streams' sizes, then what one leaves over given to
        // the other: a stream shorter than its dictionary holds only its own size.
        PackStreamPlan& a = plan[0];
        PackStreamPlan& b = plan[1];
        const std::uint64_t share = shared * a.Size / (a.Size + b.Size);
        a.Dictionary = DictionaryFor(a.Size, std::max<std::uint64_t>(share, 4096));
        b.Dictionary = DictionaryFor(b.Size, shared - std::min<std::uint64_t>(a.Dictionary, a.Size));
        a.Dictionary = DictionaryFor(a.Size, shared - std::min<std::uint64_t>(b.Dictionary, b.Size));
    } else if (!packable.empty()) {
        addPacked(0, packable.size());
        plan[0].Dictionary = DictionaryFor(plan[0].Size, shared);
    }
    if (!fast.empty()) {
        PackStreamPlan s;
        s.Fast = true;
        s.Files = fast;
        s.Size = fastSize;
        s.Dictionary = fastDictionary;
        plan.push_back(std::move(s));
    }
    for (auto& s : plan) OrderStream(s, Items);
    if (!stored.empty()) {
        PackStreamPlan s;
        s.Method = BlockMethod::Stored;
        std::sort(stored.begin(), stored.end(), [&](std::size_t A, std::size_t B) {
            return Items[A].FirstUse != Items[B].FirstUse ? Items[A].FirstUse < Items[B].FirstUse : A < B;
        });
        s.Files = stored;
        for (std::size_t n : stored) s.Size += Items[n].Size;
        plan.push_back(std::move(s));
    }
    return plan;
}

namespace {

// The packed bytes of one stream as the encoder writes them: to the spool, summed on the way.
struct SpoolOut {
    ISeqOutStream Stream;
    std::FILE* File = nullptr;
    std::uint64_t Written = 0;
    std::uint32_t Crc = 0;

    static size_t Write(void* P, const void* Data, size_t Size) {
        auto& self = *static_cast<SpoolOut*>(P);
        if (std::fwrite(Data, 1, Size, self.File) != Size) return 0;
        self.Crc = Crc32(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(Data), Size), self.Crc);
        self.Written += Size;
        return Size;
    }
};

// A stream's files one after the other, as the encoder reads them.
struct FilesIn {
    ISeqInStream Stream;
    const std::vector<std::size_t>* Files = nullptr;
    const OpenForPacking* Open = nullptr;
    std::atomic<std::uint64_t>* Read = nullptr;
    std::size_t Next = 0;
    std::unique_ptr<PackReader> Current;
    Status Outcome = Success();

    static SRes Fill(void* P, void* Buffer, size_t* Size) {
        auto& self = *static_cast<FilesIn*>(P);
        const std::span<std::uint8_t> out(static_cast<std::uint8_t*>(Buffer), *Size);
        *Size = 0;
        while (!out.empty()) {
            if (!self.Current) {
                if (self.Next == self.Files->size()) return SZ_OK; // the stream's end
                auto opened = (*self.Open)((*self.Files)[self.Next++]);
                if (!opened) {
                    self.Outcome = opened.error();
                    return SZ_ERROR_READ;
                }
                self.Current = std::move(*opened);
            }
            auto got = self.Current->Read(out);
            if (!got) {
                self.Outcome = got.error();
                return SZ_ERROR_READ;
            }
            if (*got == 0) {
                self.Current.reset();
                continue;
            }
            *Size = *got;
            self.Read->fetch_add(*got);
            return SZ_OK;
        }
        return SZ_OK;
    }
};

// Stops the encoders of the other streams once one has failed.
struct StopWhenFailed {
    ICompressProgress Progress;
    const std::atomic<bool>* Failed = nullptr;
    static SRes Check(void* P, UInt64, UInt64) {
        return static_cast<StopWhenFailed*>(P)->Failed->load() ? SZ_ERROR_PROGRESS : SZ_OK;
    }
};

// The settings chosen by measurement on the benchmark sets: the binary-tree match finder with
// the level-9 defaults finds the repeats between alike files that faster finders miss.
void PackingProps(CLzmaEncProps& Props, std::uint32_t Dictionary, bool Fast) {
    LzmaEncProps_Init(&Props);
    Props.level = Fast ? 1 : 9;
    Props.dictSize = Dictionary;
    Props.numThreads = 1;
}

Status PackStream(const PackStreamPlan& Plan, std::FILE* Spool, const OpenForPacking& Open,
                  std::atomic<std::uint64_t>& Read, const std::atomic<bool>& Failed, PackedStream& Out) {
    SpoolOut out{{&SpoolOut::Write}, Spool};
    FilesIn in{{&FilesIn::Fill}, &Plan.Files, &Open, &Read};
    Out.Method = Plan.Method;
    if (Plan.Method == BlockMethod::Stored) {
        Bytes block(std::size_t(1) << 20);
        for (;;) {
            size_t n = block.size();
            if (FilesIn::Fill(&in, block.data(), &n) != SZ_OK) return in.Outcome;
            if (n == 0) break;
            if (SpoolOut::Write(&out, block.data(), n) != n)
                return MakeError(ErrorKind::Io, "cannot write the installer's packed contents: the disk may be full");
            if (Failed.load()) return Success();
        }
    } else {
        CLzmaEncHandle encoder = LzmaEnc_Create(&kAlloc);
        if (!encoder) return MakeError(ErrorKind::Io, "out of memory while packing the installer's contents");
        CLzmaEncProps props;
        PackingProps(props, Plan.Dictionary, Plan.Fast);
        SizeT propsSize = kLzmaPropsSize;
        StopWhenFailed stop{{&StopWhenFailed::Check}, &Failed};
        SRes r = LzmaEnc_SetProps(encoder, &props);
        if (r == SZ_OK) r = LzmaEnc_WriteProperties(encoder, Out.Props, &propsSize);
        if (r == SZ_OK) r = LzmaEnc_Encode(encoder, &out.Stream, &in.Stream, &stop.Progress, &kAlloc, &kAlloc);
        LzmaEnc_Destroy(encoder, &kAlloc, &kAlloc);
        if (r == SZ_ERROR_READ) return in.Outcome;
        if (r == SZ_ERROR_WRITE)
            return MakeError(ErrorKind::Io, "cannot write the installer's packed contents: the disk may be full");
        if (r == SZ_ERROR_MEM) return MakeError(ErrorKind::Io, "out of memory while packing the installer's contents");
        if (r == SZ_ERROR_PROGRESS) return Success(); // another stream failed and says why
        if (r != SZ_OK)
            return MakeError(ErrorKind::Internal,
                             "the installer's contents could not be packed (LZMA error " + std::to_string(r) + ")");
    }
    if (std::fflush(Spool) != 0)
        return MakeError(ErrorKind::Io, "cannot write the installer's packed contents: the disk may be full");
    Out.UnpackedSize = Plan.Size;
    Out.PackedSize = out.Written;
    Out.Crc = out.Crc;
    return Success();
}

} // namespace

Result<std::unique_ptr<ContentsPacker>> ContentsPacker::Create(const std::filesystem::path& SpoolBase,
                                                                 std::vector<PackStreamPlan> Plan) {
    std::unique_ptr<ContentsPacker> p(new ContentsPacker);
    p->plan_ = std::move(Plan);
    for (std::size_t i = 0; i < p->plan_.size(); ++i) {
        std::filesystem::path path = SpoolBase;
        path += "." + std::to_string(i);
        std::FILE* f = OpenHostFile(path, "w+b");
        if (!f)
            return MakeError(ErrorKind::Io, "cannot create \"" + PathUtf8(path) + "\" to pack the installer's contents in");
        p->spoolPaths_.push_back(path);
        p->spools_.push_back(f);
    }
    return p;
}

ContentsPacker::~ContentsPacker() {
    for (std::size_t i = 0; i < spools_.size(); ++i) {
        std::fclose(spools_[i]);
        std::error_code ec;
        std::filesystem::remove(spoolPaths_[i], ec);
    }
}

Status ContentsPacker::Run(const OpenForPacking& Open, const std::function<void(std::uint64_t)>& Progress) {
    std::atomic<std::uint64_t> read{0};
    std::atomic<bool> failed{false};
    std::atomic<std::size_t> running{plan_.size()};
    streams_.assign(plan_.size(), PackedStream());
    std::vector<Status> outcomes(plan_.size(), Success());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        threads.emplace_back([&, i] {
            outcomes[i] = PackStream(plan_[i], spools_[i], Open, read, failed, streams_[i]);
            if (!outcomes[i]) failed = true;
            --running;
        });
    }
    while (running.load() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (Progress) Progress(read.load());
    }
    for (auto& t : threads) t.join();
    if (Progress) Progress(read.load());
    for (const Status& s : outcomes)
        if (!s) return s;

    packed_ = unpacked_ = 0;
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        packed_ += streams_[i].PackedSize;
        unpacked_ += streams_[i].UnpackedSize;
    }
    return Success();
}

Status ContentsPacker::WriteTo(std::FILE* Out) const {
    Bytes block(std::size_t(1) << 20);
    for (std::size_t i = 0; i < spools_.size(); ++i) {
        std::FILE* spool = spools_[i];
        if (std::fseek(spool, 0, SEEK_SET) != 0)
            return MakeError(ErrorKind::Io, "cannot read \"" + PathUtf8(spoolPaths_[i]) + "\"");
        for (std::uint64_t done = 0; done < streams_[i].PackedSize;) {
            const std::size_t n =
                static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), streams_[i].PackedSize - done));
            if (std::fread(block.data(), 1, n, spool) != n)
                return MakeError(ErrorKind::Io, "cannot read \"" + PathUtf8(spoolPaths_[i]) + "\"");
            if (std::fwrite(block.data(), 1, n, Out) != n) return MakeError(ErrorKind::Io, "cannot write the installer");
            done += n;
        }
    }
    return Success();
}

} // namespace pellix

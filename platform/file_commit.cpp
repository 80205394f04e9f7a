/*
 * Replaces several files of one folder as a unit that survives a crash. CommitFiles writes the new
 * bytes to temps, syncs a journal of their sizes and hashes, renames the temps over the targets
 * and removes the journal. Until the journal is synced a failure drops the new files; after that
 * the commit can only go forward, and SettleJournal completes it at the next commit or recovery.
 * Errors travel as text, with an empty string for success.
 */
#include "platform/file_commit.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/file_io.h"
#include "platform/file_steps.h"

namespace engine {

namespace {

constexpr std::string_view kJournalHeader = "morvane commit 1\n";
// The journal of a commit holds a few short lines; anything larger is not one of ours.
constexpr std::size_t kMaxJournalBytes = 64 * 1024;
constexpr std::size_t kMaxEntryBytes = 64u << 20;

// Reading bytes as unsigned char gives the same hash whether or not plain char is signed.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// Sixteen digits padded with zeros, plus the terminator: 255 gives 00000000000000ff. The fixed
// form lets hashes be compared as text.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Appends to the full name, so a.json and a.txt get separate temps, a.json.tmp and a.txt.tmp.
// Staying in the target's folder makes the later step a plain rename, and RecoverFolder finds
// leftovers by this extension.
std::filesystem::path TempOf(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

struct JournalEntry {
    std::string name;
    std::size_t size = 0;
    std::string hash;
};

// The last line hashes all text before it, header included, so a journal cut off anywhere fails
// the check in ParseJournal.
std::string JournalText(const std::vector<FileWrite>& files) {
    std::string text(kJournalHeader);
    for (const FileWrite& file : files) {
        text += std::to_string(file.bytes.size()) + " " + Hex(Hash(file.bytes)) + " " +
                file.path.filename().string() + "\n";
    }
    return text + "end " + Hex(Hash(text)) + "\n";
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// One journal line, "<size> <hash> <name>"; the name runs to the line's end and is a plain file
// name. Parsed by hand: string streams would bring the locale machinery into the web bundle.
std::optional<JournalEntry> ParseEntry(std::string_view line) {
    JournalEntry entry;
    line = SkipBlanks(line);
    // A missing number, a minus sign or a value too large for size_t is an error here and rejects
    // the line.
    auto [sizeEnd, error] = std::from_chars(line.data(), line.data() + line.size(), entry.size);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    line = SkipBlanks(line.substr(static_cast<std::size_t>(sizeEnd - line.data())));
    std::size_t hashEnd = 0;
    while (hashEnd < line.size() && !IsBlank(line[hashEnd])) {
        ++hashEnd;
    }
    // Only the one space after the hash is a separator, so further spaces belong to the name: "5
    // ab my file" yields "my file".
    if (hashEnd == 0 || hashEnd == line.size() || line[hashEnd] != ' ') {
        return std::nullopt;
    }
    entry.hash = line.substr(0, hashEnd);
    entry.name = line.substr(hashEnd + 1);
    // RollForward joins the name to the folder, so one with a slash would point elsewhere.
    if (entry.name.empty() || entry.name.find('/') != std::string::npos) {
        return std::nullopt;
    }
    return entry;
}

// The entries of a complete journal; nothing when it is torn or not a journal.
std::optional<std::vector<JournalEntry>> ParseJournal(const std::string& text) {
    // The last match is used because a file name may itself contain "end ". The comparison runs to
    // the end of the text, so extra bytes after the closing line also fail. The header holds no
    // "end ", so the length taken for the body cannot wrap below zero.
    std::size_t endAt = text.rfind("end ");
    if (!text.starts_with(kJournalHeader) || endAt == std::string::npos ||
        text.substr(endAt) != "end " + Hex(Hash(std::string_view(text).substr(0, endAt))) + "\n") {
        return std::nullopt;
    }
    std::vector<JournalEntry> entries;
    std::string_view body =
        std::string_view(text).substr(kJournalHeader.size(), endAt - kJournalHeader.size());
    while (!body.empty()) {
        // Without a newline, find returns npos and the clamp takes the rest of the text as the
        // line.
        std::size_t lineEnd = std::min(body.find('\n'), body.size());
        std::optional<JournalEntry> entry = ParseEntry(body.substr(0, lineEnd));
        if (!entry) {
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
        body.remove_prefix(std::min(lineEnd + 1, body.size()));
    }
    return entries;
}

// Renames each temp that holds the bytes its entry names; a temp that is gone was renamed
// before the crash, and one that does not match is not this commit's.
std::string RollForward(const std::filesystem::path& folder,
                        const std::vector<JournalEntry>& entries, int& rolled) {
    for (const JournalEntry& entry : entries) {
        std::filesystem::path target = folder / entry.name;
        FileRead temp = ReadRegularFile(TempOf(target), kMaxEntryBytes);
        if (temp.outcome != FileRead::Outcome::Read || temp.bytes.size() != entry.size ||
            Hex(Hash(temp.bytes)) != entry.hash) {
            continue;
        }
        // Stopping here is repeatable: the caller keeps the journal, and on the next attempt the
        // files already renamed have no temp and are passed over.
        if (std::string error = file_steps::Rename(TempOf(target), target, true); !error.empty()) {
            return error;
        }
        NotifyFileWritten(target);
        ++rolled;
    }
    return {};
}

// Finishes the commit a journal in `folder` describes, or discards a torn one.
std::string SettleJournal(const std::filesystem::path& folder, FolderRecovery& recovery) {
    std::filesystem::path journal = folder / kCommitJournalName;
    FileRead read = ReadRegularFile(journal, kMaxJournalBytes);
    if (read.outcome == FileRead::Outcome::Missing) {
        return {};
    }
    std::optional<std::vector<JournalEntry>> entries;
    if (read.outcome == FileRead::Outcome::Read) {
        entries = ParseJournal(read.bytes);
    }
    if (entries) {
        std::string error = RollForward(folder, *entries, recovery.filesRolledForward);
        if (error.empty()) {
            // The renames must reach the disk before the journal is removed, or a crash could lose
            // both a rename and the record needed to redo it.
            error = file_steps::SyncFolder(folder, true);
        }
        if (!error.empty()) {
            return error;
        }
    } else {
        // CommitFiles syncs the journal before its first rename, so a torn one means no target was
        // touched and the old files still stand.
        recovery.journalDiscarded = true;
    }
    std::error_code ignored;
    std::filesystem::remove(journal, ignored);
    return file_steps::SyncFolder(folder, true);
}

// Handles the first count files: when writing index 2 fails, the temps of 0 and 1 go.
void RemoveTemps(const std::vector<FileWrite>& files, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        ::unlink(TempOf(files[i].path).c_str());
    }
}

}  // namespace

std::string CommitFiles(const std::vector<FileWrite>& files) {
    if (files.empty()) {
        return {};
    }
    // A single file needs no journal, as there is no second one to fall out of step with it.
    if (files.size() == 1) {
        return TryWriteFileAtomically(files.front().path, files.front().bytes);
    }
    // The journal records bare names, so every path is expected to lie in the first one's folder.
    std::filesystem::path folder = files.front().path.parent_path();
    FolderRecovery earlier;
    // An earlier commit must be settled first: the new temps and journal would overwrite the ones
    // it still needs.
    if (std::string error = SettleJournal(folder, earlier); !error.empty()) {
        return "finishing an earlier commit: " + error;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string error = file_steps::WriteAndSync(TempOf(files[i].path), files[i].bytes, true);
        if (!error.empty()) {
            RemoveTemps(files, i);
            return error;
        }
    }
    std::filesystem::path journal = folder / kCommitJournalName;
    std::string error = file_steps::WriteAndSync(journal, JournalText(files), true);
    if (error.empty()) {
        // Makes the names of the temps and the journal durable before any target changes.
        error = file_steps::SyncFolder(folder, true);
    }
    if (!error.empty()) {
        ::unlink(journal.c_str());
        RemoveTemps(files, files.size());
        return "journal " + error;
    }
    for (const FileWrite& file : files) {
        // From here the journal finishes the commit, now or at the next start-up.
        if (std::string renamed = file_steps::Rename(TempOf(file.path), file.path, true);
            !renamed.empty()) {
            // The temps and journal stay in place on purpose. The caller sees an error, yet the
            // commit may still complete later through SettleJournal.
            return renamed;
        }
        NotifyFileWritten(file.path);
    }
    // Same order as in SettleJournal. The journal's own removal is not synced; if a crash brings
    // it back, its temps are gone and there is nothing to rename.
    if (std::string synced = file_steps::SyncFolder(folder, true); !synced.empty()) {
        return synced;
    }
    ::unlink(journal.c_str());
    return {};
}

// Only reads: nothing is renamed or removed. A missing, torn or unreadable journal gives an empty
// list.
std::vector<std::string> JournalFileNames(const std::filesystem::path& folder) {
    FileRead read = ReadRegularFile(folder / kCommitJournalName, kMaxJournalBytes);
    std::optional<std::vector<JournalEntry>> entries;
    if (read.outcome == FileRead::Outcome::Read) {
        entries = ParseJournal(read.bytes);
    }
    std::vector<std::string> names;
    for (const JournalEntry& entry : entries.value_or(std::vector<JournalEntry>{})) {
        names.push_back(entry.name);
    }
    return names;
}

// Settles the journal before cleaning, because temps it names may hold the only copy of committed
// bytes. After that every .tmp directly in the folder is removed, whoever wrote it; subfolders are
// not entered.
FolderRecovery RecoverFolder(const std::filesystem::path& folder) {
    FolderRecovery recovery;
    recovery.journalError = SettleJournal(folder, recovery);
    if (!recovery.journalError.empty()) {
        return recovery;  // its temps are still needed
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".tmp" && std::filesystem::remove(entry.path(), error)) {
            ++recovery.staleTempsRemoved;
        }
    }
    return recovery;
}

}  // namespace engine

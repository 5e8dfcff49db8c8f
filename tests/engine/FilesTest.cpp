// Files of the data folder and the preferences kept there.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "support/EngineFixture.h"

using engine::PlayerPrefs;

namespace {

namespace fs = std::filesystem;

// These tests drive the engine's file system and the preferences stored through it, checking both
// what it reports and what is really on the disk. A write goes to a file aside and is then put in
// place; inside a batch it is held and committed with the others at the outermost end, with a
// journal that lets the next start finish an interrupted commit. Crashes are produced by forking a
// child and killing it at a chosen commit step, after which the parent restarts the host or opens
// a new FileSystem on the folder. Reads through FileSystem include held writes, so checks of the
// disk use std::filesystem or a plain stream.
class Files : public testing_support::EngineTest {
 protected:
  // Looked up at each call and not kept, so a test that stops and starts the host goes on with the
  // engine running then.
  engine::FileSystem& files() { return engine().files; }
  std::string InData(const std::string& name) { return files().PersistentDataPath() + "/" + name; }
};

// A journal names an unfinished commit when it names a file; an ended commit leaves it naming none.
bool Pending(const std::string& journal) {
  // A journal that does not exist reads as empty text and so counts as not pending.
  std::ifstream in(journal);
  return std::string(std::istreambuf_iterator<char>(in), {}).find("\"file\"") != std::string::npos;
}

TEST_F(Files, DataFolderIsMadeAndReported) {
  EXPECT_TRUE(files().DirectoryExists(files().PersistentDataPath()));
  EXPECT_EQ(engine::Application::persistentDataPath(), files().PersistentDataPath());
}

TEST_F(Files, WriteThenReadGivesTheSameBytes) {
  const std::string path = InData("save.json");
  std::string bytes = "{\"a\":1}\n";
  // The explicit length 3 is needed because the text starts with a zero byte, which would
  // otherwise end it. The byte 0xff occurs in no valid UTF-8, so this also shows that nothing is
  // re-encoded.
  bytes += std::string("\0\xff\xfe", 3) + "\xe7\x8c\xab";
  ASSERT_TRUE(files().WriteAllText(path, bytes));
  EXPECT_TRUE(files().Exists(path));
  EXPECT_EQ(files().ReadAllText(path), bytes);
  // An empty file reads as an empty string, which is distinct from the nullopt of a missing one.
  ASSERT_TRUE(files().WriteAllText(path, ""));
  EXPECT_EQ(files().ReadAllText(path), "");
  EXPECT_FALSE(fs::exists(path + ".tmp")) << "no temporary file is left behind";
}

TEST_F(Files, MissingThingsReadAsNone) {
  EXPECT_EQ(files().ReadAllText(InData("nothing.json")), std::nullopt);
  EXPECT_FALSE(files().Exists(InData("nothing.json")));
  ASSERT_TRUE(files().CreateDirectory(InData("folder")));
  EXPECT_FALSE(files().Exists(InData("folder"))) << "a folder is not a file";
  EXPECT_EQ(files().ReadAllText(InData("folder")), std::nullopt);
  EXPECT_FALSE(files().WriteAllText(InData("no/such/folder/file.json"), "x")) << "parents are not made";
  // Deleting a missing file reports failure, whereas deleting a missing folder succeeds.
  EXPECT_FALSE(files().DeleteFile(InData("nothing.json")));
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
  const std::string path = InData("records.json");
  // The old text is much longer than the new one, so a write made directly over it would leave a
  // visible mixture or a cut file.
  const std::string old = std::string(10000, 'o');
  ASSERT_TRUE(files().WriteAllText(path, old));

  files().FailNextWrite(path);
  EXPECT_FALSE(files().WriteAllText(path, "new text"));
  EXPECT_EQ(files().ReadAllText(path), old);
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  EXPECT_TRUE(files().WriteAllText(path, "new text")) << "only the next write fails";
  EXPECT_EQ(files().ReadAllText(path), "new text");

  // Two armed failures fail two writes; other paths are not touched.
  files().FailNextWrite(path);
  files().FailNextWrite(path);
  // A write to another path neither fails nor uses up one of the two failures armed for this path.
  EXPECT_TRUE(files().WriteAllText(InData("other.json"), "x"));
  EXPECT_FALSE(files().WriteAllText(path, "a"));
  EXPECT_FALSE(files().WriteAllText(path, "b"));
  EXPECT_TRUE(files().WriteAllText(path, "c"));
  EXPECT_EQ(files().ReadAllText(path), "c");

  // This switch stays on until it is turned off and is not tied to a path.
  files().FailAllWrites(true);
  EXPECT_FALSE(files().WriteAllText(path, "d"));
  files().FailAllWrites(false);
  EXPECT_EQ(files().ReadAllText(path), "c");
}

TEST_F(Files, AWriteThatCannotBeRenamedIntoPlaceFailsAndKeepsTheTarget) {
  // A folder standing where the file should go: the rename fails.
  const std::string path = InData("blocked");
  // Missing parents are made here, so "blocked" itself becomes a folder, and one that is not
  // empty.
  ASSERT_TRUE(files().CreateDirectory(path + "/inside"));
  EXPECT_FALSE(files().WriteAllText(path, "text"));
  EXPECT_TRUE(files().DirectoryExists(path + "/inside"));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(Files, DirectoriesAreMadeAndDeletedRecursively) {
  const std::string top = InData("a");
  ASSERT_TRUE(files().CreateDirectory(top + "/b/c"));
  EXPECT_TRUE(files().DirectoryExists(top + "/b/c"));
  EXPECT_TRUE(files().CreateDirectory(top + "/b/c")) << "again: already there";
  ASSERT_TRUE(files().WriteAllText(top + "/b/c/deep.txt", "deep"));
  ASSERT_TRUE(files().WriteAllText(top + "/z.txt", "z"));
  ASSERT_TRUE(files().WriteAllText(top + "/y.txt", "y"));
  // The list holds full paths sorted by name, although z was written first, and leaves out the
  // subfolder b and what lies in it.
  EXPECT_EQ(files().ListFiles(top), (std::vector<std::string>{top + "/y.txt", top + "/z.txt"}));

  EXPECT_TRUE(files().DeleteDirectory(top));
  EXPECT_FALSE(files().DirectoryExists(top));
  EXPECT_FALSE(files().Exists(top + "/b/c/deep.txt"));
  EXPECT_TRUE(files().DeleteDirectory(top)) << "deleting what is gone succeeds";
  EXPECT_TRUE(files().ListFiles(top).empty());
}

TEST_F(Files, WritesInABatchAreMadeAtItsEndEachFileOnceWithItsLastText) {
  const std::string a = InData("a.json"), b = InData("b.json"), c = InData("c.json");
  // Replacements may have been made before this point, so the test compares differences and not
  // totals.
  const int before = files().replacementCount();
  files().BeginBatch();
  ASSERT_TRUE(files().WriteAllText(a, "1"));
  ASSERT_TRUE(files().WriteAllText(b, "x"));
  ASSERT_TRUE(files().WriteAllText(a, "2"));
  // Held: the batch sees them, the disk not yet.
  EXPECT_EQ(files().ReadAllText(a), "2");
  EXPECT_TRUE(files().Exists(b));
  // The listing merges held files with those on disk; neither file exists there yet.
  EXPECT_EQ(files().ListFiles(files().PersistentDataPath()), (std::vector<std::string>{a, b}));
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(files().WriteAllText(InData("no/such/folder/file.json"), "x")) << "refused at once, as outside";
  // A nested batch ends inside the outer one: its writes wait for the outer end.
  files().BeginBatch();
  ASSERT_TRUE(files().WriteAllText(c, "c"));
  files().EndBatch();
  EXPECT_FALSE(fs::exists(c));
  files().EndBatch();
  // Four held writes make three replacements, since the two texts for a collapse into the last
  // one. The refused write adds none.
  EXPECT_EQ(files().replacementCount() - before, 3);
  // Read past the file system object, so the text seen is the one on disk.
  std::ifstream in(a);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "2");
  EXPECT_EQ(files().ReadAllText(b), "x");
  EXPECT_EQ(files().ReadAllText(c), "c");
  EXPECT_FALSE(fs::exists(a + ".tmp"));
}

TEST_F(Files, DeletesInABatchDropItsHeldWrites) {
  const std::string top = InData("top");
  ASSERT_TRUE(files().CreateDirectory(top));
  files().BeginBatch();
  ASSERT_TRUE(files().WriteAllText(InData("gone.json"), "x"));
  EXPECT_TRUE(files().DeleteFile(InData("gone.json")));
  EXPECT_FALSE(files().Exists(InData("gone.json")));
  // This held write has to go with its folder; otherwise the end of the batch would still try to
  // make a file in a folder that is gone.
  ASSERT_TRUE(files().WriteAllText(top + "/inside.json", "x"));
  EXPECT_TRUE(files().DeleteDirectory(top));
  files().EndBatch();
  EXPECT_FALSE(fs::exists(InData("gone.json")));
  EXPECT_FALSE(fs::exists(top));
}

TEST_F(Files, AWriteOfTheBytesTheFileHoldsReplacesNothing) {
  const std::string path = InData("same.json");
  ASSERT_TRUE(files().WriteAllText(path, "same"));
  const int once = files().replacementCount();
  ASSERT_TRUE(files().WriteAllText(path, "same"));
  // The write succeeds without touching the disk, because the file already holds these bytes.
  EXPECT_EQ(files().replacementCount(), once);
  ASSERT_TRUE(files().WriteAllText(path, "other"));
  EXPECT_EQ(files().replacementCount(), once + 1);
  // Changed behind the object's back, the file is written again even with the bytes it last wrote.
  { std::ofstream(path, std::ios::trunc) << "changed"; }
  ASSERT_TRUE(files().WriteAllText(path, "other"));
  // Remembering the last text written is not enough to skip a write: the outside change has to be
  // noticed, or "changed" would stay in the file.
  EXPECT_EQ(files().replacementCount(), once + 2);
  EXPECT_EQ(files().ReadAllText(path), "other");
  ASSERT_TRUE(files().DeleteFile(path));
  ASSERT_TRUE(files().WriteAllText(path, "other"));
  EXPECT_EQ(files().ReadAllText(path), "other") << "a deleted file is written again";
}

TEST_F(Files, AHeldWriteThatCannotBeMadeAsideWaitsOneMoreBatchAndTheOthersCommitWithoutIt) {
  const std::string folder = InData("folder");
  ASSERT_TRUE(files().CreateDirectory(folder));
  const std::string first = InData("first.json"), failing = folder + "/failing.json", later = InData("later.json");
  files().BeginBatch();
  ASSERT_TRUE(files().WriteAllText(first, "1"));
  ASSERT_TRUE(files().WriteAllText(failing, "2"));
  ASSERT_TRUE(files().WriteAllText(later, "3"));
  // The folder was there when the write was accepted, so the failure appears only at the end of
  // the batch.
  fs::remove_all(folder);  // gone under the batch
  files().EndBatch();
  EXPECT_EQ(files().ReadAllText(first), "1");
  EXPECT_EQ(files().ReadAllText(later), "3") << "written after the failed one, it commits with the first";
  EXPECT_TRUE(files().Exists(failing)) << "held for the next batch";
  EXPECT_TRUE(LogContains("[Files] Could not write " + failing + "; it waits for the next frame"));
  // The commit of the other two files has ended, so the write still waiting is kept in memory and
  // not in the journal.
  EXPECT_FALSE(Pending(files().JournalPath()));

  // The folder back, the next batch's end makes it.
  ASSERT_TRUE(files().CreateDirectory(folder));
  // An empty batch is enough, since its end also takes up what the last one left waiting.
  files().BeginBatch();
  files().EndBatch();
  std::ifstream in(failing);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "2");

  // A write that fails at two ends in a row is given up; the others of both batches are made.
  const std::string after = InData("after.json"), next = InData("next.json");
  files().BeginBatch();
  ASSERT_TRUE(files().WriteAllText(failing, "4"));
  ASSERT_TRUE(files().WriteAllText(after, "5"));
  fs::remove_all(folder);
  files().EndBatch();
  EXPECT_EQ(files().ReadAllText(after), "5");
  // The folder is still missing, so the end of this batch is the second failure in a row for the
  // same write.
  files().BeginBatch();
  ASSERT_TRUE(files().WriteAllText(next, "6"));
  files().EndBatch();
  EXPECT_TRUE(LogContains("[Files] Could not write " + failing + "; given up"));
  EXPECT_EQ(files().ReadAllText(next), "6");
  // While it waited the write counted as an existing file; once given up it no longer does.
  EXPECT_FALSE(files().Exists(failing));
}

// A batch's writes as a forked child makes them, the process killed at the given point of their
// commit (never, for a point past the last): the child's wait status.
int CommitKilledAt(engine::FileSystem& files, int point, const std::vector<std::pair<std::string, std::string>>& writes) {
  // Empties the stdio buffers first, since the child gets a copy of them and could print the same
  // output a second time.
  std::fflush(nullptr);
  // The child works on its own copy of the FileSystem object, so the parent's object learns
  // nothing of these writes; only the disk is shared.
  const pid_t child = ::fork();
  if (child == 0) {
    files.SetCommitProbe([point](int at, const std::vector<std::string>&) {
      // SIGKILL cannot be caught and runs no destructors or exit handlers, so the disk stays just
      // as the commit had it at this point.
      if (at == point) ::kill(::getpid(), SIGKILL);
    });
    {
      // The batch commits when it goes out of scope, so this inner block has to close before
      // _exit, which runs no destructors for locals.
      engine::FileSystem::Batch batch(files);
      for (const auto& [path, text] : writes) files.WriteAllText(path, text);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST_F(Files, ACommitKilledAnywhereLeavesItsFilesAllAsTheyWereOrAllNewAtTheNextStart) {
  ASSERT_TRUE(files().CreateDirectory(InData("JsonData/Dump")));
  const std::vector<std::string> paths = {InData("JsonData/Dump/Json_Dump_Cookware.json"),
                                          InData("JsonData/Dump/Json_Dump_PlayerInventory.json"),
                                          InData("JsonData/Dump/Json_DumpList.json")};
  // Gives each path its own text, such as "old Json_DumpList.json", so that a file holding another
  // file's text is caught as well.
  auto texts = [&](const std::string& age) {
    std::vector<std::string> out;
    for (const std::string& p : paths) out.push_back(age + " " + fs::path(p).filename().string());
    return out;
  };
  // Point 0: written aside, no journal yet; 1 to 3: before each rename; 4: all renamed, the
  // journal still there; 5: never reached.
  for (int point = 0; point <= 5; ++point) {
    SCOPED_TRACE("killed at point " + std::to_string(point));
    // Each round starts from old texts written outside a batch, whatever the round before left in
    // place.
    for (std::size_t i = 0; i < paths.size(); ++i) ASSERT_TRUE(files().WriteAllText(paths[i], texts("old")[i]));
    std::vector<std::pair<std::string, std::string>> writes;
    for (std::size_t i = 0; i < paths.size(); ++i) writes.push_back({paths[i], texts("new")[i]});
    // An extra first write to the second path has to be replaced by the later one. The commit
    // still has three files to rename, which the numbering of the points relies on.
    writes.insert(writes.begin(), {paths[1], "an earlier text of the frame"});
    const int status = CommitKilledAt(files(), point, writes);
    // Checks that the child died at the chosen point; a child that ran to its end would make the
    // checks below say nothing about a crash.
    if (point <= 4) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(Pending(files().JournalPath()), point >= 1 && point <= 4);
    // Starting the host opens the data folder again, and that is when a commit left pending is
    // finished.
    StopHost();
    StartHost();
    // The journal decides the outcome. At point 0 none is written, so the old texts stand; from
    // point 1 on it names every file, so the start completes the commit even if no rename was
    // made.
    const std::vector<std::string> want = texts(point == 0 ? "old" : "new");
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(files().ReadAllText(paths[i]), want[i]);
      if (point >= 1) {
        EXPECT_FALSE(fs::exists(paths[i] + ".tmp"));
      }
    }
    EXPECT_FALSE(Pending(files().JournalPath()));
    // At point 5 the message must be absent although earlier rounds produced it, so this counts on
    // a log that does not carry over from one host to the next.
    EXPECT_EQ(LogContains("[Files] Finished the commit an ended run left"), point >= 1 && point <= 4);
  }
}

// A process ended between the steps that put one file of a commit in place: the new file swapped
// in with its old text left aside, or not yet swapped; and a journal that names no texts, whose
// files aside are put in place.
struct LeftCase {
  const char* name;
  bool swapped;    // the second file was swapped in before the end, its old text not yet removed
  bool oldJournal;  // the journal names the renames only
};

// Takes the helpers and the running host from Files and adds the case parameter; TEST_P needs both
// in one class.
class CommitLeftBetweenSteps : public Files, public testing::WithParamInterface<LeftCase> {};

TEST_P(CommitLeftBetweenSteps, TheNextStartLeavesEveryFileNewAndNothingAside) {
  const LeftCase& c = GetParam();
  const std::string a = InData("a.json"), b = InData("b.json");
  ASSERT_TRUE(files().WriteAllText(a, "old a"));
  ASSERT_TRUE(files().WriteAllText(b, "old b"));
  // Killed just before the second file is put in place: the first is in place, the second aside.
  const int status = CommitKilledAt(files(), 2, {{a, "new a"}, {b, "new b"}});
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  // Confirms the starting state: the second file still has its old text, and the new one waits
  // aside.
  ASSERT_EQ(files().ReadAllText(b), "old b");
  const std::string aside = files().AsidePath(b);
  // Three renames exchange the two files by way of a spare name, giving the state just after the
  // swap: new text in place, old text aside, journal still pending.
  if (c.swapped) {
    fs::rename(b, b + ".was");
    fs::rename(aside, b);
    fs::rename(b + ".was", aside);
  }
  // Replaces the journal with one that lists only which file aside belongs to which target. Both
  // paths are relative to the data folder, and the first file is left out because it is already in
  // place.
  if (c.oldJournal)
    std::ofstream(files().JournalPath()) << R"({"renames":[{"aside":")"
                                          << fs::relative(aside, files().PersistentDataPath()).generic_string()
                                          << R"(","file":"b.json"}]})";
  StopHost();
  StartHost();
  EXPECT_EQ(files().ReadAllText(a), "new a");
  EXPECT_EQ(files().ReadAllText(b), "new b");
  EXPECT_FALSE(fs::exists(a + ".tmp"));
  EXPECT_FALSE(fs::exists(aside)) << "what was aside is put in place or removed";
  EXPECT_FALSE(Pending(files().JournalPath()));
  EXPECT_FALSE(LogContains("[Files] Could not finish"));
}

// Swapped and without texts are not combined: with no text in the journal, nothing tells that the
// file aside is the old one, and putting it in place would undo the swap.
INSTANTIATE_TEST_SUITE_P(Steps, CommitLeftBetweenSteps,
                         testing::Values(LeftCase{"NotYetSwapped", false, false}, LeftCase{"SwappedOldTextAside", true, false},
                                         LeftCase{"JournalWithoutTexts", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Files, AJournalLeftInAFolderMovedWholeIsFinishedInItsNewPlaceAndAnUnreadableOneIsDropped) {
  testing_support::TempDir top;
  const fs::path was = fs::path(top.path()) / "was", now = fs::path(top.path()) / "now";
  engine::FileSystem before;
  // Setting the path also makes the folder: the writes below succeed, though a write does not make
  // missing parents.
  before.SetPersistentDataPath(was.string());
  ASSERT_TRUE(before.WriteAllText((was / "a.json").string(), "old a"));
  ASSERT_TRUE(before.WriteAllText((was / "b.json").string(), "old b"));
  const int status = CommitKilledAt(before, 2, {{(was / "a.json").string(), "new a"}, {(was / "b.json").string(), "new b"}});
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  // Everything moves together, so the journal can be finished only if its paths do not depend on
  // where the folder was.
  fs::rename(was, now);
  engine::FileSystem after;
  // Setting the path is also what finishes a pending commit; no host or frame is involved.
  after.SetPersistentDataPath(now.string());
  EXPECT_EQ(after.ReadAllText((now / "a.json").string()), "new a");
  EXPECT_EQ(after.ReadAllText((now / "b.json").string()), "new b");
  EXPECT_FALSE(Pending(after.JournalPath()));

  // A journal that is no journal is removed and names nothing; the files stay as they are.
  { std::ofstream(after.JournalPath()) << "{not json"; }
  { std::ofstream((now / "a.json.tmp").string()) << "stray"; }
  engine::FileSystem again;
  again.SetPersistentDataPath(now.string());
  // The stray .tmp file is not put in place, because no readable journal names it.
  EXPECT_EQ(again.ReadAllText((now / "a.json").string()), "new a");
  EXPECT_FALSE(Pending(again.JournalPath()));
  EXPECT_TRUE(LogContains("[Files] The commit journal " + again.JournalPath() + " cannot be read; it is removed"));
}

TEST_F(Files, TheSpareAFileIsWrittenInIsKeptBetweenWritesAndGoesWithItsFolder) {
  ASSERT_TRUE(files().CreateDirectory(InData("JsonData/Dump")));
  const std::string a = InData("JsonData/Dump/a.json"), b = InData("JsonData/Dump/b.json");
  const std::string spare = files().AsidePath(a);
  EXPECT_NE(spare, a + ".tmp");
  EXPECT_FALSE(fs::path(spare).parent_path() == fs::path(a).parent_path()) << "never listed with the records";
  // The inode number identifies the file itself whatever its name, so it shows whether a file was
  // reused or made anew; 0 stands for a missing one.
  auto inode = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  // Each pass is a commit of its own, because the batch ends with the loop body. After the third,
  // the spare of a holds the text of the second.
  for (const char* text : {"first", "second", "third"}) {
    engine::FileSystem::Batch batch(files());
    files().WriteAllText(a, std::string(text) + " a");
    files().WriteAllText(b, std::string(text) + " b");
  }
  EXPECT_EQ(files().ReadAllText(a), "third a");
  EXPECT_EQ(files().ListFiles(InData("JsonData/Dump")), (std::vector<std::string>{a, b}));
  std::ifstream in(spare);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "second a") << "the text it replaced";
  EXPECT_TRUE(fs::is_regular_file(files().JournalPath()));
  EXPECT_FALSE(Pending(files().JournalPath()));
  {
    // An ended journal is read as one at the next start: nothing to finish, nothing to complain of.
    engine::FileSystem next;
    // A second object on the same folder goes through the same opening step as a new start, while
    // the host keeps running.
    next.SetPersistentDataPath(files().PersistentDataPath());
    EXPECT_FALSE(LogContains("[Files] The commit journal"));
    EXPECT_FALSE(LogContains("[Files] Finished the commit"));
    EXPECT_TRUE(fs::is_regular_file(files().JournalPath()));
  }
  // The two files trade places: the next write makes no new file, and a shorter text is cut to length.
  const auto inodes = std::set<ino_t>{inode(a), inode(spare)};
  // The new text goes into the spare, which holds "second a". Without cutting it to length the
  // file would read "4econd a".
  ASSERT_TRUE(files().WriteAllText(a, "4"));
  // The set ignores which name has which inode, so it accepts the exchange but not a newly made
  // file.
  EXPECT_EQ((std::set<ino_t>{inode(a), inode(spare)}), inodes);
  EXPECT_EQ(files().ReadAllText(a), "4");

  // The spare's folder removed behind the object's back: the write still goes through.
  fs::remove_all(fs::path(spare).parent_path());
  ASSERT_TRUE(files().WriteAllText(a, "fifth a"));
  EXPECT_EQ(files().ReadAllText(a), "fifth a");
  // Deleting the folder deletes its files' spares.
  ASSERT_TRUE(files().DeleteDirectory(InData("JsonData/Dump")));
  EXPECT_FALSE(fs::exists(fs::path(spare).parent_path()));
  ASSERT_TRUE(files().CreateDirectory(InData("JsonData/Dump")));
  // The spare's folder went with the deletion, so this write has to make it again.
  ASSERT_TRUE(files().WriteAllText(a, "sixth a"));
  EXPECT_EQ(files().ReadAllText(a), "sixth a");
}

TEST_F(Files, AnInputBetweenFramesCommitsWhatItWritesAsOne) {
  const std::string a = InData("a.json"), b = InData("b.json");
  std::vector<std::vector<std::string>> commits;
  // Point 0 comes once for each commit with all its paths, so counting these calls counts the
  // commits.
  files().SetCommitProbe([&](int point, const std::vector<std::string>& paths) {
    if (point == 0) commits.push_back(paths);
  });
  // HandleInput wraps the callback in a batch and passes its result back.
  const bool handled = host().HandleInput([&] {
    files().WriteAllText(a, "a");
    files().WriteAllText(b, "b");
    EXPECT_FALSE(fs::exists(a)) << "held until the input is handled";
    return true;
  });
  EXPECT_TRUE(handled);
  // One inner list with both paths means one commit; two separate writes would give two lists.
  EXPECT_EQ(commits, (std::vector<std::vector<std::string>>{{a, b}}));
  EXPECT_EQ(files().ReadAllText(b), "b");
  // The probe refers to the local list of commits, so it is taken out before that list goes; a
  // later commit would otherwise use a dead object.
  files().SetCommitProbe(nullptr);
}

TEST_F(Files, AFrameWritesEachFileOnceWithItsLastText) {
  const std::string path = InData("frame.json");
  int frame = 0;
  // The hook runs inside the frame's batch, so of its two writes only the last reaches the disk:
  // six writes over three frames make three replacements.
  engine().AddFrameHook([&] {
    ++frame;
    files().WriteAllText(path, "first of " + std::to_string(frame));
    files().WriteAllText(path, "last of " + std::to_string(frame));
  });
  const int before = files().replacementCount();
  RunFrames(3);
  EXPECT_EQ(files().replacementCount() - before, 3);
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "last of 3");
}

TEST_F(Files, PreferencesPersistAcrossHosts) {
  PlayerPrefs::SetInt("Level", 12);
  PlayerPrefs::SetInt("Negative", -7);
  // The values are compared exactly after the restart, so the stored number needs enough digits to
  // give back the same float. The next one is the smallest normal float, where a fixed number of
  // decimals would store zero.
  PlayerPrefs::SetFloat("Volume", 0.1f);
  PlayerPrefs::SetFloat("Tiny", 1.17549435e-38f);
  // Quotes, a line break and bytes outside ASCII all have to survive the escaping in the stored
  // file.
  PlayerPrefs::SetString("Name", "Tama \"the\" cat\n\xe7\x8c\xab");
  PlayerPrefs::SetString("Empty", "");
  StopHost();
  StartHost();
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 12);
  EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -7);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 1.17549435e-38f);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Tama \"the\" cat\n\xe7\x8c\xab");
  EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
  // A stored empty text is a value, so the default is not used.
  EXPECT_EQ(PlayerPrefs::GetString("Empty", "default"), "");
}

TEST_F(Files, PreferencesGiveDefaultsForMissingOrOtherKinds) {
  PlayerPrefs::SetString("Text", "12");
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 5), 5);
  // The text "12" looks like a number but is not parsed; a value of another kind counts as
  // missing.
  EXPECT_EQ(PlayerPrefs::GetInt("Text", 3), 3) << "a text is not an integer";
  EXPECT_EQ(PlayerPrefs::GetFloat("Text", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "d"), "d");
  PlayerPrefs::SetInt("Text", 4);  // a key changes kind
  EXPECT_EQ(PlayerPrefs::GetInt("Text"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("Text", "none"), "none");
}

TEST_F(Files, DeleteKeyAndDeleteAllPersist) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetInt("B", 2);
  PlayerPrefs::DeleteKey("A");
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  // The restart shows that the deletion reached the file and not just the values in memory.
  StopHost();
  StartHost();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
  StopHost();
  StartHost();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(Files, ACorruptPreferencesFileStartsEmpty) {
  const std::string path = InData("preferences.json");
  // The file is damaged while no host runs, so the next start is the first to read it and no
  // running host can write over it.
  StopHost();
  { std::ofstream(path) << "{not json"; }
  StartHost();
  EXPECT_FALSE(PlayerPrefs::HasKey("Anything"));
  // The unreadable file must not block later saves: this value replaces it and is there after
  // another restart.
  PlayerPrefs::SetInt("Fresh", 1);
  StopHost();
  StartHost();
  EXPECT_EQ(PlayerPrefs::GetInt("Fresh"), 1);
}

TEST_F(Files, AFailedPreferencesWriteKeepsTheLastSavedFile) {
  PlayerPrefs::SetInt("Coins", 10);
  // Armed after the first SetInt, so 10 is already saved and the failure hits the save of 20.
  engine().files.FailNextWrite(InData("preferences.json"));
  PlayerPrefs::SetInt("Coins", 20);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 20) << "the value in memory is the new one";
  StopHost();
  StartHost();
  // The file still holds 10, so the failed save left it whole and stopping the host did not save
  // the 20 kept in memory.
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 10);
}

}  // namespace

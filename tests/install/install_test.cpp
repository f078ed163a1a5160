// The installed tree: `cmake --install` of this build into a temporary DESTDIR
// holds the program, its manual page, the sample word lists, the README and its guides, and
// nothing else; the program runs from there; the manual page renders without a
// warning and names every option the program lists; lintian accepts the package.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "e2e/harness.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;

const std::string kManualPage = std::string(QUILLORAMA_BUILD_DIR) + "/doc/quillorama.6";

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs a shell command line to its end.
CommandResult RunCommand(const std::string& command) {
  testing_support::ProgramResult run =
      testing_support::RunProgram("/bin/sh", {"-c", command + " 2>&1"});
  return {run.status, run.out};
}

using testing_support::FileBytes;

// Installs this build under a fresh DESTDIR with prefix /usr; the DESTDIR.
fs::path InstallTree() {
  fs::path root = e2e::MakeTempDir();
  CommandResult run = RunCommand("DESTDIR=" + root.string() + " " + QUILLORAMA_CMAKE +
                                 " --install " + QUILLORAMA_BUILD_DIR + " --prefix /usr");
  EXPECT_EQ(run.status, 0) << run.output;
  return root;
}

constexpr const char* kSampleLists[] = {"ANIMALS", "FRUIT",  "KITCHEN",
                                        "SPACE",   "SPORTS", "WEATHER"};

// The guides the README links to, under guides/ beside it as in the source tree.
constexpr const char* kGuides[] = {"guides/code-layout.md", "guides/command-line.md",
                                   "guides/languages.md", "guides/sheet-top.png",
                                   "guides/shape-heart.png"};

// The language profiles of the source tree, by file name.
std::set<std::string> LanguageFiles() {
  std::set<std::string> files;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(std::string(QUILLORAMA_SOURCE_DIR) + "/share/languages")) {
    if (entry.path().extension() == ".lang") files.insert(entry.path().filename().string());
  }
  return files;
}

// The program makes a PDF sheet of list through the sheets module of its own tree
// (the build tree's is not beside it).
void ExpectSheetFrom(const fs::path& program, const fs::path& list) {
  const fs::path sheet = e2e::MakeTempDir() + "/sheet.pdf";
  CommandResult run = RunCommand(program.string() + " --puzzle " + list.string() +
                                 " --seed 1 --output " + sheet.string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(FileBytes(sheet).starts_with("%PDF-")) << program;
}

TEST(InstallTest, InstallsTheProgramManualSamplesProfilesReadmeAndGuidesOnly) {
  fs::path root = InstallTree();
  std::set<std::string> want = {"usr/bin/quillorama", "usr/lib/quillorama/quillorama-sheets.so",
                                "usr/share/man/man6/quillorama.6",
                                "usr/share/doc/quillorama/README.md"};
  for (const char* name : kSampleLists) {
    want.insert(std::string("usr/share/quillorama/words/") + name + ".Q_R");
  }
  for (const std::string& file : LanguageFiles()) {
    want.insert("usr/share/quillorama/languages/" + file);
  }
  for (const char* guide : kGuides) want.insert(std::string("usr/share/doc/quillorama/") + guide);
  std::set<std::string> got;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) got.insert(fs::relative(entry.path(), root).string());
  }
  EXPECT_EQ(got, want);

  // Installed files are the sources byte for byte, the manual page as CMake wrote it
  // with the project's version.
  const std::string source = QUILLORAMA_SOURCE_DIR;
  EXPECT_EQ(FileBytes(root / "usr/share/man/man6/quillorama.6"), FileBytes(kManualPage));
  EXPECT_NE(FileBytes(kManualPage).find("\"quillorama 7.0\""), std::string::npos);
  EXPECT_EQ(FileBytes(root / "usr/share/doc/quillorama/README.md"),
            FileBytes(source + "/README.md"));
  for (const char* guide : kGuides) {
    EXPECT_EQ(FileBytes(root / "usr/share/doc/quillorama" / guide), FileBytes(source + "/" + guide))
        << guide;
  }
  for (const char* name : kSampleLists) {
    std::string file = std::string(name) + ".Q_R";
    EXPECT_EQ(FileBytes(root / "usr/share/quillorama/words" / file),
              FileBytes(source + "/words/" + file))
        << file;
  }
  for (const std::string& file : LanguageFiles()) {
    EXPECT_EQ(FileBytes(root / "usr/share/quillorama/languages" / file),
              FileBytes(source + "/share/languages/" + file))
        << file;
  }
}

TEST(InstallTest, InstalledProgramRunsFromItsTree) {
  fs::path program = InstallTree() / "usr/bin/quillorama";
  struct stat info {};
  ASSERT_EQ(stat(program.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0755, 0755);
  CommandResult installed = RunCommand(program.string() + " --version");
  CommandResult built = RunCommand(std::string(QUILLORAMA_BINARY) + " --version");
  EXPECT_EQ(installed.status, 0);
  EXPECT_TRUE(installed.output.starts_with("quillorama ")) << installed.output;
  EXPECT_EQ(installed.output, built.output);
  ExpectSheetFrom(program, InstallTree() / "usr/share/quillorama/words/SPORTS.Q_R");
}

// A program whose sheets module is not where it looks names that for a PDF, and still
// writes the text layout.
TEST(InstallTest, AProgramWithoutItsSheetsModuleSaysSoAndStillWritesText) {
  const fs::path dir = e2e::MakeTempDir();
  fs::copy_file(QUILLORAMA_BINARY, dir / "quillorama");
  const std::string run = (dir / "quillorama").string() + " --puzzle " + QUILLORAMA_SOURCE_DIR +
                          "/words/SPORTS.Q_R --seed 1";
  CommandResult pdf = RunCommand(run + " --output " + (dir / "sheet.pdf").string());
  EXPECT_EQ(pdf.status, 1);
  EXPECT_TRUE(pdf.output.starts_with("quillorama: the puzzle sheets cannot be loaded ("))
      << pdf.output;
  EXPECT_FALSE(fs::exists(dir / "sheet.pdf"));
  CommandResult text = RunCommand(run);
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.output.find("QUILLORAMA PUZZLE SPORTS"), std::string::npos) << text.output;
}

// Every warning groff and mandoc know of, and man's own rendering.
TEST(ManualPageTest, RendersWithoutAWarning) {
  struct Lint {
    const char* name;
    std::string command;
  } lints[] = {
      {"groff", "groff -man -ww -z " + kManualPage},
      {"mandoc", "mandoc -Tlint -W style " + kManualPage},
      {"man", "MANWIDTH=80 man --warnings -l " + kManualPage + " >/dev/null"},
  };
  for (const Lint& lint : lints) {
    CommandResult run = RunCommand(lint.command);
    EXPECT_EQ(run.status, 0) << lint.name << ": " << run.output;
    EXPECT_EQ(run.output, "") << lint.name;
  }
}

// The options the program's usage lists, each in the manual page's synopsis and
// described in its options section, and each in the README or a guide it links to.
TEST(ManualPageTest, NamesEveryOptionTheProgramLists) {
  CommandResult help = RunCommand(std::string(QUILLORAMA_BINARY) + " --help");
  ASSERT_EQ(help.status, 0) << help.output;
  std::string page = FileBytes(kManualPage);
  size_t options_section = page.find("\n.SH OPTIONS\n");
  ASSERT_NE(options_section, std::string::npos);
  std::string synopsis = page.substr(0, options_section);
  std::string options = page.substr(options_section, page.find("\n.SH ", options_section + 1));
  std::string readme = FileBytes(std::string(QUILLORAMA_SOURCE_DIR) + "/README.md");
  for (const char* guide : kGuides) {
    if (std::string_view(guide).ends_with(".md")) {
      readme += FileBytes(std::string(QUILLORAMA_SOURCE_DIR) + "/" + guide);
    }
  }
  std::regex option("--[a-z]+(-[a-z]+)*");
  int count = 0;
  for (std::sregex_iterator it(help.output.begin(), help.output.end(), option), end; it != end;
       ++it, ++count) {
    std::string name = it->str();
    std::string escaped = std::regex_replace(name, std::regex("-"), "\\-");
    EXPECT_NE(synopsis.find(escaped), std::string::npos) << name << " not in the synopsis";
    bool described = options.find("\n.TP\n.B " + escaped + "\n") != std::string::npos ||
                     options.find("\n.TP\n.BI " + escaped + " ") != std::string::npos;
    EXPECT_TRUE(described) << name << " not in the options";
    EXPECT_TRUE(std::regex_search(readme, std::regex(name + "[^a-z]")))
        << name << " not in the README or its guides";
  }
  EXPECT_GE(count, 2) << help.output;
}

// The Debian package of this build, made afresh by cpack: lintian (when installed)
// warns of nothing, and in an optimised build tells of nothing but the misspellings
// in the program's own texts (the hardening and the stripped .comment notes are
// told as I: lines); the program lies in games/.
TEST(PackageTest, LintianAcceptsThePackage) {
  if (RunCommand("command -v lintian").status != 0) GTEST_SKIP() << "lintian is not installed";
  fs::path dir = e2e::MakeTempDir();
  CommandResult pack = RunCommand(std::string(QUILLORAMA_CPACK) + " -G DEB --config " +
                                  QUILLORAMA_BUILD_DIR + "/CPackConfig.cmake -B " + dir.string());
  ASSERT_EQ(pack.status, 0) << pack.output;
  std::string deb;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".deb") deb = entry.path().string();
  }
  ASSERT_FALSE(deb.empty()) << pack.output;
  CommandResult contents = RunCommand("dpkg-deb -c " + deb);
  EXPECT_NE(contents.output.find(" ./usr/games/quillorama\n"), std::string::npos)
      << contents.output;
  EXPECT_EQ(contents.output.find("./usr/bin/"), std::string::npos) << contents.output;
  const fs::path unpacked = dir / "tree";
  ASSERT_EQ(RunCommand("dpkg-deb -x " + deb + " " + unpacked.string()).status, 0);
  ExpectSheetFrom(unpacked / "usr/games/quillorama",
                  unpacked / "usr/share/quillorama/words/SPORTS.Q_R");

  CommandResult lint = RunCommand("lintian --pedantic --display-info " + deb);
  EXPECT_EQ(lint.status, 0) << lint.output;
  std::istringstream lines(lint.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 3 || line[1] != ':') continue;
    EXPECT_TRUE(line.starts_with("I: ") || line.starts_with("N: ")) << line;
#ifdef NDEBUG
    EXPECT_NE(line.find(" spelling-error-in-binary "), std::string::npos) << line;
#endif
  }
  fs::remove_all(dir);
}

}  // namespace

// What the PDF sheets check before they are drawn, run as from a shell: the system's
// paper file, whatever stands there, and the font pango resolves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "batch/sports_folder.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;

constexpr const char* kA4 = "595.276 x 841.89 pts";
constexpr const char* kLetter = "612 x 792 pts";

class SheetChecksTest : public testing_support::SportsFolderTest {
 protected:
  // Makes p.pdf under env(1) arguments (-u NAME or NAME=value), ended after 10 s.
  ProgramResult MakeSheet(std::vector<std::string> env) {
    env.insert(env.begin(), {"10", "/usr/bin/env"});
    env.insert(env.end(), {QUILLORAMA_BINARY, "--puzzle", "SPORTS.Q_R", "--seed", "3", "--format",
                           "pdf", "--output", "p.pdf"});
    return testing_support::RunProgram("/usr/bin/timeout", env, dir_.string());
  }

  // The page size pdfinfo reads from p.pdf.
  std::string PageSize() {
    std::string info =
        testing_support::RunProgram("/usr/bin/pdfinfo", {"p.pdf"}, dir_.string()).out;
    size_t at = info.find("Page size:");
    if (at == std::string::npos) return "";
    at = info.find_first_not_of(' ', at + 10);
    return info.substr(at, info.find('\n', at) - at);
  }
};

// A papersize file that is no small regular file naming a paper gives A4, at once.
TEST_F(SheetChecksTest, ABadPaperFileGivesA4) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::ofstream(dir_ / "empty");
  std::ofstream(dir_ / "comment") << "# letter\n";
  std::ofstream(dir_ / "unknown") << "napkin\n";
  std::ofstream(dir_ / "large") << "letter\n" << std::string(10000, '#') << "\n";
  std::ofstream(dir_ / "letter") << "# the office's\n  letter  \n";
  const struct {
    std::string file;
    const char* size;
  } cases[] = {
      {"/dev/zero", kA4},
      {fifo.string(), kA4},
      {(dir_ / "empty").string(), kA4},
      {(dir_ / "comment").string(), kA4},
      {(dir_ / "unknown").string(), kA4},
      {(dir_ / "large").string(), kA4},
      {dir_.string(), kA4},
      {(dir_ / "letter").string(), kLetter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove(dir_ / "p.pdf");
    ProgramResult run = MakeSheet({"-u", "PAPERSIZE", "PAPERCONF=" + c.file});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PageSize().starts_with(c.size)) << PageSize();
  }
}

// No font, or another family in the one asked for's place: exit 1 naming it, and no
// file written.
TEST_F(SheetChecksTest, WithoutTheSheetsFontNothingIsWritten) {
  fs::create_directory(dir_ / "fonts");
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                dir_ / "fonts" / "DejaVuSansMono.ttf");
  const std::string cache = "<cachedir>" + (dir_ / "cache").string() + "</cachedir>";
  std::ofstream(dir_ / "none.conf")
      << "<?xml version=\"1.0\"?><fontconfig>" << cache << "</fontconfig>\n";
  std::ofstream(dir_ / "mono.conf")
      << "<?xml version=\"1.0\"?><fontconfig><dir>" << (dir_ / "fonts").string() << "</dir>"
      << cache << "</fontconfig>\n";
  const struct {
    const char* conf;
    std::string has;
  } cases[] = {{"none.conf", "no font at all"},
               {"mono.conf", "only DejaVu Sans Mono in its place"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conf);
    ProgramResult run = MakeSheet({"FONTCONFIG_FILE=" + (dir_ / c.conf).string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "quillorama: the font DejaVu Sans is needed for PDF sheets, but the system has " +
                  c.has + "; install it (fonts-dejavu-core)\n");
    EXPECT_FALSE(fs::exists(dir_ / "p.pdf"));
  }
}

}  // namespace

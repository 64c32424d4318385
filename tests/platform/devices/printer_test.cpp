#include "platform/devices/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "files/temp_dir.h"
#include "support/failure_checks.h"
#include "print/send_printout.h"

namespace tg {
namespace {

using namespace std::chrono_literals;
using testing::CurrentDirectoryGuard;
using testing::openDescriptors;
using testing::TempDir;

// No child left running or unwaited for.
bool noChildren() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

// Runs one job that sends `bytes`; the failure's number and text, or
// nothing when the job went through.
struct JobResult {
  int number = 0;
  std::string reason;
};
JobResult runJob(Printer& printer, const std::string& bytes) {
  try {
    PrinterJob job(printer);
    job.send(bytes);
    job.finish();
  } catch (const PrinterFailure& f) {
    return {f.number(), f.what()};
  }
  return {};
}

class PrinterTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir / name).string(); }
  TempDir dir;
};

// ---- Where output goes ----

TEST_F(PrinterTest, FileDestinationIsAppendedJobAfterJob) {
  dir.write("lpt1.txt", "earlier\r\n");
  Printer printer(path("lpt1.txt"));
  EXPECT_EQ(runJob(printer, "first\r\n").number, 0);
  EXPECT_EQ(runJob(printer, "\f\r\n").number, 0);
  EXPECT_EQ(dir.read("lpt1.txt"), "earlier\r\nfirst\r\n\f\r\n");
  EXPECT_FALSE(printer.jobOpen());
}

TEST_F(PrinterTest, RelativeFileNameStaysWhereTheProgramStarted) {
  CurrentDirectoryGuard cwd;
  std::filesystem::create_directory(dir / "elsewhere");
  std::filesystem::current_path(dir.path());
  Printer printer("out.txt");
  std::filesystem::current_path(dir / "elsewhere");  // as File Path does
  EXPECT_EQ(runJob(printer, "x").number, 0);
  EXPECT_EQ(dir.read("out.txt"), "x");
  EXPECT_FALSE(dir.exists("elsewhere/out.txt"));
}

TEST_F(PrinterTest, CommandDestinationGetsTheBytesOnItsInput) {
  Printer printer("|cat > '" + path("spool.txt") + "'");
  std::string bytes;
  for (int i = 32; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += "\r\n";
  for (int i = 0; i < 4000; ++i) bytes += std::string(78, 'x') + "\r\n";  // more than a pipe holds at once
  printer.setLineWidth(255);
  EXPECT_EQ(runJob(printer, bytes).number, 0);
  const std::string spooled = dir.read("spool.txt");
  EXPECT_EQ(spooled.size(), bytes.size());
  EXPECT_TRUE(spooled == bytes);  // not printed: a third of a megabyte
  EXPECT_TRUE(noChildren());
}

TEST_F(PrinterTest, EachCommandRunIsOneJob) {
  Printer printer("|cat >> '" + path("jobs.txt") + "'; echo end >> '" + path("jobs.txt") + "'");
  EXPECT_EQ(runJob(printer, "one\r\n").number, 0);
  EXPECT_EQ(runJob(printer, "two\r\n").number, 0);
  EXPECT_EQ(dir.read("jobs.txt"), "one\r\nend\ntwo\r\nend\n");
}

TEST_F(PrinterTest, CommandOutputDoesNotReachTheScreen) {
  // The command's standard output and error output are not the program's.
  Printer printer("|cat; echo noise >&2");
  EXPECT_EQ(runJob(printer, "printout\r\n").number, 0);
  EXPECT_TRUE(noChildren());
}

TEST(DefaultPrinter, LpWhenItIsOnThePath) {
  TempDir withLp, withoutLp, lpNotExecutable, lpDirectory;
  withLp.write("lp", "#!/bin/sh\n");
  std::filesystem::permissions(withLp / "lp", std::filesystem::perms::owner_all);
  lpNotExecutable.write("lp", "#!/bin/sh\n");
  std::filesystem::permissions(lpNotExecutable / "lp", std::filesystem::perms::owner_read);
  std::filesystem::create_directory(lpDirectory / "lp");
  EXPECT_EQ(defaultPrinterDestination(withLp.str()), "|lp");
  EXPECT_EQ(defaultPrinterDestination(withoutLp.str() + ":" + withLp.str()), "|lp");
  EXPECT_EQ(defaultPrinterDestination(withoutLp.str()), "");
  if (!testing::runningAsRoot()) {
    EXPECT_EQ(defaultPrinterDestination(lpNotExecutable.str()), "");
  }
  EXPECT_EQ(defaultPrinterDestination(lpDirectory.str()), "");
  EXPECT_EQ(defaultPrinterDestination(""), defaultPrinterDestination("."));
}

TEST(DefaultPrinter, WithoutLpThereIsNoPrinter) {
  TempDir empty;
  const char* saved = std::getenv("PATH");
  const std::string oldPath = saved != nullptr ? saved : "";
  ::setenv("PATH", empty.str().c_str(), 1);
  Printer printer("");
  if (saved != nullptr) ::setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(printer.destination(), "");
  const JobResult result = runJob(printer, "lost?");
  EXPECT_EQ(result.number, failures::kDeviceFault);
  EXPECT_EQ(result.reason, "No printer: lp is not on the PATH and no --printer was given");
}

// ---- Line width ----

TEST_F(PrinterTest, LongLinesWrapAtTheLineWidth) {
  struct Case {
    int width;
    std::string sent, printed;
  } cases[] = {
      {10, "12345678901234\r\nabc", "1234567890\r\n1234\r\nabc"},
      {10, "1234567890\r\n", "1234567890\r\n"},  // a full line wraps nothing
      {10, "\x1b" "1234567890\f\r\n", "\x1b" "1234567890\f\r\n"},  // control codes take no room
      {5, "abcdefghijk", "abcde\r\nfghij\r\nk"},
      {80, std::string(39, ' ') + "\r\n\r\n", std::string(39, ' ') + "\r\n\r\n"},
      {1, "ab\nc", "a\r\nb\nc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    std::filesystem::remove(dir / "wrap.txt");
    Printer printer(path("wrap.txt"));
    printer.setLineWidth(c.width);
    EXPECT_EQ(printer.lineWidth(), c.width);
    EXPECT_EQ(runJob(printer, c.sent).number, 0);
    EXPECT_EQ(dir.read("wrap.txt"), c.printed);
  }
}

TEST_F(PrinterTest, SetupCodesTakeNoRoomOnTheLine) {
  Printer printer(path("codes.txt"));
  printer.setLineWidth(10);
  PrinterJob job(printer);
  job.sendCodes("\x1b\x45\x1b(s16H");
  job.send("1234567890\r\n");
  job.finish();
  EXPECT_EQ(dir.read("codes.txt"), "\x1b\x45\x1b(s16H1234567890\r\n");
}

TEST_F(PrinterTest, WidthStaysWithinTheDevicesRange) {
  Printer printer(path("w.txt"));
  EXPECT_EQ(printer.lineWidth(), 80);
  printer.setLineWidth(0);
  EXPECT_EQ(printer.lineWidth(), 1);
  printer.setLineWidth(1000);
  EXPECT_EQ(printer.lineWidth(), 255);
}

TEST_F(PrinterTest, AFileGoesOnWhereTheLastJobLeftItsLine) {
  Printer toFile(path("line.txt"));
  toFile.setLineWidth(10);
  runJob(toFile, "12345");  // as after Esc in mid-line
  runJob(toFile, "678901");
  EXPECT_EQ(dir.read("line.txt"), "1234567890\r\n1");

  Printer toCommand("|cat >> '" + path("cmd.txt") + "'");
  toCommand.setLineWidth(10);
  runJob(toCommand, "12345");
  runJob(toCommand, "678901");  // a new printout starts at the margin
  EXPECT_EQ(dir.read("cmd.txt"), "12345678901");
}

// ---- Failures ----

TEST_F(PrinterTest, UnreachableDestinationsFailWithTheirReason) {
  std::filesystem::create_directory(dir / "adir");
  ::mkfifo(path("fifo").c_str(), 0600);
  struct Case {
    std::string destination;
    int number;
    std::string reason;  // the start of the failure's text
  } cases[] = {
      {path("adir"), 25, "Printer " + path("adir") + ": cannot open it: Is a directory"},
      {path("nodir/x.txt"), 25, "Printer " + path("nodir/x.txt") + ": cannot open it: No such file or directory"},
      {path("fifo"), 25, "Printer " + path("fifo") + ": cannot open it: No such device or address"},
      {"|exit 3", 25, "Printer |exit 3: the command ended with status 3"},
      {"|/nonexistent/cmd", 25, "Printer |/nonexistent/cmd: the command ended with status 127 ("},
      {"|echo 'lp: no such printer' >&2; exit 1", 25,
       "Printer |echo 'lp: no such printer' >&2; exit 1: the command ended with status 1 (lp: no such printer)"},
      {"|kill -9 $$", 25, "Printer |kill -9 $$: the command was stopped by signal 9"},
      {"|true", 25, "Printer |true: the command ended before it took the whole printout"},
      {"|", 25, "Printer |: no command after |"},
      {"|  ", 25, "Printer |  : no command after |"},
  };
  const int descriptors = openDescriptors();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    Printer printer(c.destination);
    const JobResult result = runJob(printer, "A0 : +A10*2\r\n");
    EXPECT_EQ(result.number, c.number);
    EXPECT_EQ(result.reason.substr(0, c.reason.size()), c.reason) << result.reason;
    EXPECT_FALSE(printer.jobOpen());
  }
  EXPECT_EQ(openDescriptors(), descriptors);
  EXPECT_TRUE(noChildren());
}

TEST_F(PrinterTest, CommandThatStopsReadingFailsWhileSending) {
  Printer printer("|head -c 10 > /dev/null");
  const JobResult result = runJob(printer, std::string(1 << 20, 'x'));
  EXPECT_EQ(result.number, 25);
  EXPECT_EQ(result.reason,
            "Printer |head -c 10 > /dev/null: the command ended with status 0 before it took the whole printout");
  EXPECT_TRUE(noChildren());
}

TEST_F(PrinterTest, StalledCommandTimesOutAndIsStopped) {
  {
    Printer printer("|sleep 30", 200ms);
    const JobResult result = runJob(printer, std::string(1 << 20, 'x'));
    EXPECT_EQ(result.number, failures::kDeviceTimeout);
    EXPECT_EQ(result.reason, "Printer |sleep 30: nothing was taken for 0.200 seconds");
  }
  {
    Printer printer("|cat > /dev/null; sleep 30", 200ms);
    const JobResult result = runJob(printer, "short");
    EXPECT_EQ(result.number, failures::kDeviceTimeout);
    EXPECT_EQ(result.reason,
              "Printer |cat > /dev/null; sleep 30: the command did not end within 0.200 seconds after the printout");
  }
  EXPECT_TRUE(noChildren());
}

// ---- Error output ----

TEST(CommandErrors, KeepsTheFirst64KilobytesAndShowsTheFirstLines) {
  CommandErrors errors;
  errors.take("lp: printer \"plant\" is not ready\n\n  \tretry later  \n");
  for (int i = 0; i < 100; ++i) errors.take(std::string(4096, '\0'));
  EXPECT_EQ(errors.keptBytes(), CommandErrors::kKept);
  EXPECT_EQ(errors.firstLines(), " (lp: printer \"plant\" is not ready; retry later)");
  CommandErrors none;
  none.take("\n \n");
  EXPECT_EQ(none.firstLines(), "");
  CommandErrors wordy;
  wordy.take(std::string(300, 'w') + "\nnever shown\n");
  EXPECT_EQ(wordy.firstLines(), " (" + std::string(97, 'w') + "...)");
}

// A command that floods its error output costs no memory and does not
// stall the printout; its first lines still explain a failure.
TEST_F(PrinterTest, ACommandsFloodOfErrorOutputIsReadAndDropped) {
  // The flood goes through whole (its writes wait as on any pipe), then the
  // printout.
  Printer flooding("|head -c 300000000 /dev/zero >&2 && cat > '" + path("spool.txt") + "'");
  EXPECT_EQ(runJob(flooding, "printout\r\n").number, 0);
  EXPECT_EQ(dir.read("spool.txt"), "printout\r\n");
  // Only the start is kept: what comes after it is never shown.
  Printer failing("|echo first >&2; head -c 10000000 /dev/zero >&2; echo second >&2; exit 2");
  const JobResult result = runJob(failing, "x");
  EXPECT_EQ(result.reason, "Printer " + failing.destination() + ": the command ended with status 2 (first)");
  EXPECT_TRUE(noChildren());
}

// ---- Esc and signals while the destination takes nothing ----

// The time from the moment the stop question first says yes to the
// moment the job's failure arrives.
struct StoppedJob {
  JobResult result;
  std::chrono::milliseconds afterStop{0};
};

// Runs a job of `bytes` on `printer` whose stop question says yes from
// `after` on.
StoppedJob stoppedJob(Printer& printer, const std::string& bytes, std::chrono::milliseconds after) {
  using Clock = std::chrono::steady_clock;
  const auto yesFrom = Clock::now() + after;
  std::optional<Clock::time_point> saidYes;
  const PrinterStop stop = [&] {
    if (Clock::now() < yesFrom) return false;
    if (!saidYes) saidYes = Clock::now();
    return true;
  };
  StoppedJob out;
  try {
    PrinterJob job(printer, stop);
    job.send(bytes);
    job.finish();
  } catch (const PrinterFailure& f) {
    out.result = {f.number(), f.what()};
  }
  if (saidYes) out.afterStop = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *saidYes);
  return out;
}

TEST_F(PrinterTest, EscWhileTheDestinationTakesNothingStopsItAtOnce) {
  struct Case {
    const char* what;
    std::string destination;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"a command that reads nothing", "|sleep 1000", std::string(1 << 20, 'x'),
       "Printer |sleep 1000: stopped by Esc; the command was ended"},
      {"a command that does not end", "|cat > /dev/null; sleep 1000", "short",
       "Printer |cat > /dev/null; sleep 1000: stopped by Esc; the command was ended"},
      {"a FIFO nobody reads", path("fifo"), std::string(1 << 20, 'x'),
       "Printer " + path("fifo") + ": stopped by Esc before it took the printout"},
  };
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  const int reader = ::open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);  // there, but never reading
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Printer printer(c.destination);
    const StoppedJob stopped = stoppedJob(printer, c.bytes, 200ms);
    EXPECT_EQ(stopped.result.number, failures::kDeviceFault);
    EXPECT_EQ(stopped.result.reason, c.reason);
    EXPECT_LT(stopped.afterStop, 100ms);
    EXPECT_FALSE(printer.jobOpen());
  }
  ::close(reader);
  EXPECT_TRUE(noChildren());
}

// Esc between two pieces: a command that ends with its input goes on
// unharmed; one that does not is stopped at once, and says so.
TEST_F(PrinterTest, EscBetweenPiecesStopsACommandThatWouldNotEnd) {
  Printout out;
  out.pieces = {"first ", "second"};
  const auto escBeforeSecond = [](int& polls) { return [&polls] { return ++polls == 2; }; };
  int polls = 0;
  Printer ending("|cat > '" + path("partial.txt") + "'");
  EXPECT_FALSE(sendPrintout(ending, out, escBeforeSecond(polls)));
  EXPECT_EQ(dir.read("partial.txt"), "first ");

  polls = 0;
  Printer stalled("|exec sleep 1000");
  const auto start = std::chrono::steady_clock::now();
  try {
    sendPrintout(stalled, out, escBeforeSecond(polls));
    ADD_FAILURE() << "no failure";
  } catch (const PrinterFailure& f) {
    EXPECT_EQ(std::string(f.what()), "Printer |exec sleep 1000: stopped by Esc; the command was ended");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_TRUE(noChildren());
}

// A stop question that throws (on the terminal: a signal that ends the
// program) stops the command before the exception goes on.
TEST_F(PrinterTest, ASignalWhileWaitingStopsTheCommandAndGoesOn) {
  struct SignalExit {};
  struct Case {
    const char* destination;
    std::size_t bytes;
  } cases[] = {
      {"|sleep 1000", 1 << 20},                       // while sending
      {"|cat > /dev/null; exec sleep 1000", 10},  // while waiting for the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    Printer printer(c.destination);
    int polls = 0;
    try {
      PrinterJob job(printer, [&]() -> bool {
        if (++polls == 3) throw SignalExit{};
        return false;
      });
      job.send(std::string(c.bytes, 'x'));
      job.finish();
      ADD_FAILURE() << "no exit";
    } catch (const SignalExit&) {
    }
    EXPECT_FALSE(printer.jobOpen());
    EXPECT_TRUE(noChildren());
  }
}

// What a signal handler calls on the program's way out: every running
// printer command is stopped with its group.
TEST_F(PrinterTest, RunningCommandsCanBeStoppedFromASignalHandler) {
  Printer printer("|sleep 1000 & exec sleep 1000");
  PrinterJob job(printer);
  job.send("x");
  stopPrinterCommandsNow();
  try {
    job.finish();
    ADD_FAILURE() << "no failure";
  } catch (const PrinterFailure& f) {
    EXPECT_EQ(std::string(f.what()), "Printer |sleep 1000 & exec sleep 1000: the command was stopped by signal 9");
  }
  EXPECT_TRUE(noChildren());
}

TEST_F(PrinterTest, ReaderGoingAwayFailsTheWriteInsteadOfEndingTheProgram) {
  ::mkfifo(path("fifo").c_str(), 0600);
  const int reader = ::open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Printer printer(path("fifo"));
  PrinterJob job(printer);
  job.send("taken\r\n");
  ::close(reader);
  try {
    job.send("lost\r\n");
    ADD_FAILURE() << "no failure";
  } catch (const PrinterFailure& f) {
    EXPECT_EQ(f.number(), 25);
    EXPECT_EQ(std::string(f.what()), "Printer " + path("fifo") + ": cannot write: Broken pipe");
  }
  EXPECT_FALSE(printer.jobOpen());
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

TEST_F(PrinterTest, JobLeftWithoutFinishIsEndedAndTheNextOneStarts) {
  Printer printer("|cat >> '" + path("abandoned.txt") + "'");
  try {
    PrinterJob job(printer);
    job.send("partial");
    throw std::runtime_error("a failure in the middle of a printout");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(printer.jobOpen());
  EXPECT_TRUE(noChildren());
  EXPECT_EQ(runJob(printer, " next\r\n").number, 0);
  EXPECT_EQ(dir.read("abandoned.txt"), "partial next\r\n");
}

TEST_F(PrinterTest, SendingWithoutAJobFails) {
  Printer printer(path("x.txt"));
  EXPECT_THROW(printer.send("x"), PrinterFailure);
  EXPECT_FALSE(dir.exists("x.txt"));
}

}  // namespace
}  // namespace tg

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>

#include <sys/resource.h>

#include "diagnosis/crash_handler.h"
#include "diagnosis/crash_reports.h"
#include "support/files.h"

namespace vantor::test {
namespace {

using namespace Qt::StringLiterals;

int fill(int depth) {  // NOLINT(misc-no-recursion)
  volatile char room[4096];
  room[0] = static_cast<char>(depth);
  return depth < 0 ? 0 : fill(depth + 1) + room[0];
}

void write() {
  *reinterpret_cast<volatile int*>(8) = 1;
}

void throwUncaught() {
  std::thread([] { throw std::runtime_error("http://jane:secret@tv.example"); }).join();
}

struct Fault {
  const char* name;
  std::function<void()> commit;
  int signal;
  const char* told;
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

/// The child of a death test begins anew, and finds here where its parent looks.
QString reportOfParent(const QTemporaryDir& home) {
  if (qEnvironmentVariableIsEmpty("VANTOR_TEST_CRASH"))
    qputenv("VANTOR_TEST_CRASH", QFile::encodeName(home.filePath(u"notes/crash.new"_s)));
  return qEnvironmentVariable("VANTOR_TEST_CRASH");
}

void crash(const QString& report, const Fault& fault) {
  const rlimit none = {0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
  reportCrashes(report, "program: 1.2.3\n");
  fault.commit();
}

using CrashHandlerDeathTest = testing::TestWithParam<Fault>;

TEST_P(CrashHandlerDeathTest, LeavesAReportAndEndsTheProcessAsTheFaultWouldHave) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QTemporaryDir home;
  const QString report = reportOfParent(home);
  EXPECT_EXIT(crash(report, GetParam()), testing::KilledBySignal(GetParam().signal),
              testing::Not(testing::HasSubstr("jane")));
  qunsetenv("VANTOR_TEST_CRASH");
  EXPECT_EQ(QFile::permissions(report) & (QFile::ReadGroup | QFile::ReadOther),
            QFile::Permissions());
  const QByteArray text = readFile(report);
  EXPECT_TRUE(text.startsWith("program: 1.2.3\n")) << text.constData();
  EXPECT_TRUE(text.contains(GetParam().told)) << text.constData();
  const QByteArray module = " diagnosis_test+0x";
  const qsizetype call = text.indexOf(module);
  ASSERT_GE(call, 0) << text.constData();
  const QByteArray offset = text.mid(call + module.size()).split('\n').front();
  EXPECT_LT(offset.toLongLong(nullptr, 16), QFileInfo(u"/proc/self/exe"_s).size());
  EXPECT_FALSE(text.contains("jane") || text.contains("/")) << text.constData();
}

INSTANTIATE_TEST_SUITE_P(
    All, CrashHandlerDeathTest,
    testing::Values(Fault{"Fault", write, SIGSEGV, "SIGSEGV, code 1, at 0x8\n"},
                    Fault{"FaultOfAThread", [] { std::thread(write).join(); }, SIGSEGV,
                          "SIGSEGV, code 1, at 0x8\n"},
                    Fault{"FullStack", [] { fill(0); }, SIGSEGV, "SIGSEGV, code 1"},
                    Fault{"Sent", [] { std::raise(SIGBUS); }, SIGBUS, "SIGBUS, code -6\n"},
                    Fault{"Abort", [] { std::abort(); }, SIGABRT, "SIGABRT"},
                    Fault{"UncaughtException", throwUncaught, SIGABRT,
                          "exception: std::runtime_error\n"}),
    [](const auto& fault) { return std::string(fault.param.name); });

TEST(CrashReports, TheLastFiveAreKeptAndTheNewestIsToldOnce) {
  const QTemporaryDir folder;
  EXPECT_EQ(crash_reports::lookThrough(folder.path()), std::nullopt);
  for (const int day : {7, 2, 5, 1, 6, 3, 4})
    writeFile(folder.filePath(u"crash-2026110%1T000000Z-9.new"_s.arg(day)));
  const std::optional<QString> newest = crash_reports::lookThrough(folder.path());
  ASSERT_EQ(newest, folder.filePath(u"crash-20261107T000000Z-9.new"_s));
  crash_reports::markTold(*newest);
  EXPECT_EQ(crash_reports::lookThrough(folder.path()), std::nullopt);
  const QStringList left = QDir(folder.path()).entryList(QDir::Files);
  EXPECT_EQ(left.size(), 5);
  EXPECT_EQ(left.front(), u"crash-20261103T000000Z-9.txt"_s);
}

}  // namespace
}  // namespace vantor::test

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <system_error>

#include "diagnosis/run_log.h"
#include "platform/trace.h"

namespace vantor::test {
namespace {

using namespace Qt::StringLiterals;

void fail() {
  Attempt(storageTrace, "a test")
      .failed(std::make_exception_ptr(
          std::system_error(5, std::generic_category(), "http://jane:secret@tv.example/live")));
}

TEST(RunLog, KeepsTheLinesOfFailuresOfSeveralRunsWithoutWhatTheySayOfThemselves) {
  const QTemporaryDir home;
  const QString folder = home.filePath(u"state/notes"_s);
  for (int run = 0; run < 2; ++run) {
    const RunLog log(folder);
    fail();
  }
  fail();  // nobody keeps it
  const QStringList lines = RunLog::lastLines(folder, 10);
  ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines[3].contains(u"Z vantor.storage a test: std::system_error 5, failure 2"_s))
      << lines[3].toStdString();
  EXPECT_FALSE(lines.join(u' ').contains(u"jane"_s));
  const QFileInfo file(folder + u"/log"_s);
  EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST(RunLog, HasABound) {
  const QTemporaryDir home;
  for (int run = 0; run < 12; ++run) {
    const RunLog log(home.path());
    for (int i = 0; i < 500; ++i) fail();
  }
  qint64 bytes = 0;
  for (const QFileInfo& file : QDir(home.path()).entryInfoList(QDir::Files)) bytes += file.size();
  EXPECT_GT(bytes, 64 << 10);
  EXPECT_LE(bytes, 128 << 10);
  EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 2);
  EXPECT_EQ(RunLog::lastLines(home.path(), 3).size(), 3);
}

TEST(RunLog, LeavesAloneWhatIsNotItsFile) {
  const QTemporaryDir home;
  const QString other = home.filePath(u"other"_s);
  ASSERT_TRUE(QFile::link(other, home.filePath(u"log"_s)));
  { const RunLog log(home.path()); }
  EXPECT_FALSE(QFileInfo::exists(other));
}

}  // namespace
}  // namespace vantor::test

#include "provider/catalog_parsing.h"
#include "platform/app_error.h"

#include <gtest/gtest.h>

#include "json/json_reading.h"
#include "library/folded_text.h"

namespace vantor::test {
namespace {

using namespace Qt::StringLiterals;

Catalog parse(const QByteArray& entries, LibraryKind kind = LibraryKind::movies,
              const QByteArray& categories = "[]") {
  return parseCatalog(entries, categories, kind, std::chrono::system_clock::now());
}

TEST(CatalogParsing, ReadsTheFieldsOfEachKind) {
  const QByteArray categories =
      R"([{"category_id":"7","category_name":"News"},{"category_id":8},
          {"category_id":7,"category_name":"again"},{"category_name":"no id"}])";
  const Catalog live = parse(
      R"([{"num":1,"name":"One","stream_id":12,"stream_icon":"http://h.example/a.png?x=1#f",
           "category_id":"7","container_extension":"ts","plot":7,"rating":4.5,"year":true}])",
      LibraryKind::live, categories);
  ASSERT_EQ(live.size(), 1u);
  const MediaItem expected{.id = u"live:12"_s,
                           .providerID = u"12"_s,
                           .kind = LibraryKind::live,
                           .name = u"One"_s,
                           .category = u"7"_s,
                           .artwork = QUrl(u"http://h.example/a.png?x=1#f"_s),
                           .fileExtension = u"m3u8"_s,
                           .rating = u"4.5"_s,
                           .year = u"1"_s};
  EXPECT_EQ(live.item(0), expected);
  EXPECT_EQ(live.categories(),
            (std::vector<MediaCategory>{{u"7"_s, u"News"_s}, {u"8"_s, QString()}}));

  const Catalog shows =
      parse(R"([{"series_id":"5","stream_id":9,"cover":"https://h.example/c.jpg","plot":"Long"}])",
            LibraryKind::shows);
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows.item(0), (MediaItem{.id = u"shows:5"_s,
                                      .providerID = u"5"_s,
                                      .kind = LibraryKind::shows,
                                      .name = u"Untitled"_s,
                                      .artwork = QUrl(u"https://h.example/c.jpg"_s),
                                      .fileExtension = u"mkv"_s,
                                      .plot = u"Long"_s,
                                      .rating = QString(),
                                      .year = QString()}));
}

TEST(CatalogParsing, NumbersKeepTheirText) {
  const Catalog catalog = parse(
      R"([{"stream_id":123456789012345678901234567890},{"stream_id":0},{"stream_id":-7},
          {"stream_id":12.0},{"stream_id":1e3},{"stream_id":4.50},{"stream_id":true},
          {"stream_id":1e400},{"stream_id":1e20},{"stream_id":9e307}])");
  QStringList ids;
  for (std::size_t i = 0; i < catalog.size(); ++i) ids.append(catalog.item(i).providerID);
  EXPECT_EQ(ids.join(u' '),
            u"123456789012345678901234567890 0 -7 12 1000 4.5 1 1e400 "
            "100000000000000000000 9e+307"_s);
}

TEST(CatalogParsing, FirstRowOfAnIdWinsAndUnusableRowsAreSkipped) {
  const Catalog catalog = parse(
      R"([{"stream_id":12,"name":"number"},{"stream_id":"12","name":"text"},{"name":"no id"},
          {"stream_id":null},{"stream_id":[1]},{"stream_id":""},{},
          {"stream_id":"b","name":"last"},{"stream_id":12,"name":"again"}])");
  ASSERT_EQ(catalog.size(), 2u);
  EXPECT_EQ(catalog.name(0), u"number"_s);
  EXPECT_EQ(catalog.name(1), u"last"_s);
}

TEST(CatalogParsing, DecodesEscapesAndMendsUnpairedSurrogates) {
  const Catalog catalog = parse(
      "\xEF\xBB\xBF[{\"stream_id\":1,\"na\\u006de\":\"A\\\"\\\\\\/\\n\\u00e9\\ud83d\\ude00\"},"
      "{\"stream_id\":2,\"name\":\"x\\ud83dy\\udc00\"}]");
  EXPECT_EQ(catalog.name(0), QString::fromUtf8("A\"\\/\n\u00e9\U0001F600"));
  EXPECT_EQ(catalog.name(1), QString::fromUtf8("x\uFFFDy\uFFFD"));
}

TEST(CatalogParsing, OnlyTheShapeOfAnAnswerFailsIt) {
  EXPECT_EQ(parse("[]").size(), 0u);
  for (const char* shape : {"{}", "[1]", "[{\"stream_id\":1},null]", "[[]]"}) {
    EXPECT_THROW(parse(shape), AppError) << shape;
    EXPECT_THROW(parse("[]", LibraryKind::live, shape), AppError) << shape;
  }
}

TEST(CatalogParsing, EveryExtensionIsKept) {
  constexpr int count = 70'000;
  QByteArray rows = "[";
  for (int i = 0; i < count; ++i) {
    const QByteArray number = QByteArray::number(i);
    rows += (i > 0 ? ",{\"stream_id\":" : "{\"stream_id\":") + number +
            ",\"container_extension\":\"e" + number + "\"}";
  }
  const Catalog catalog = parse(rows + "]");
  ASSERT_EQ(catalog.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(catalog.item(count - 1).fileExtension, u"e69999"_s);
}

TEST(CatalogParsing, ArtworkIsAWebAddressWithoutAccount) {
  const auto artworkOf = [](const char* text) {
    return parse(QByteArray("[{\"stream_id\":1,\"stream_icon\":\"") + text + "\"}]")
        .item(0)
        .artwork;
  };
  const std::pair<const char*, const char*> taken[] = {
      {"http://cdn.example/p/1.png", "http://cdn.example/p/1.png"},
      {"https://cdn.example:8443/a?b=c&d", "https://cdn.example:8443/a?b=c&d"},
      {"HTTP://Cdn.Example/x", "http://cdn.example/x"},
      {"http://10.0.0.1/x", "http://10.0.0.1/x"},
      {"http://cdn.example/a b.png", "http://cdn.example/a%20b.png"},
      {"http://cdn.example/\xC3\xA9", "http://cdn.example/%C3%A9"},
  };
  for (const auto& [text, address] : taken)
    EXPECT_EQ(artworkOf(text).value_or(QUrl()).toEncoded(), address);
  for (const char* text :
       {"javascript:alert(1)", "ftp://h/x", "file:///etc/passwd", "http://user:secret@h.example/x",
        "http://user@h.example/x", "http:///x", "//cdn.example/x", "poster.png",
        "http://h.example:99999/x", "http://a..b/x", ""})
    EXPECT_EQ(artworkOf(text), std::nullopt) << text;
}

TEST(CatalogSearch, ComparesNamesWithoutCaseAndByTheirLetters) {
  const Catalog catalog = parse(
      "[{\"stream_id\":1,\"name\":\"The Night\",\"category_id\":\"a\"},"
      "{\"stream_id\":2,\"name\":\"ightT\",\"category_id\":\"b\"},"
      "{\"stream_id\":3,\"name\":\"\xC3\x89t\xC3\xA9 STRASSE\",\"category_id\":\"a\"},"
      "{\"stream_id\":4,\"name\":\"E\xCC\x81T\",\"category_id\":\"\"},"
      "{\"stream_id\":5,\"name\":\"night night NIGHT\",\"category_id\":\"b\"}]");
  const auto matches = [&](const char* search, const char* category = "") {
    std::vector<std::uint32_t> rows;
    catalog.match({QString::fromUtf8(category), folded(search)}, rows);
    return rows;
  };
  using Rows = std::vector<std::uint32_t>;
  EXPECT_EQ(matches("NIGHT"), (Rows{0, 4}));
  EXPECT_EQ(matches("t"), (Rows{0, 1, 2, 3, 4}));
  EXPECT_EQ(matches("\xC3\xA9t"), (Rows{2, 3})) << "composed and decomposed letters are the same";
  EXPECT_EQ(matches("stra\xC3\x9F"
                    "e"),
            (Rows{2}));
  EXPECT_EQ(matches("night", "b"), (Rows{4}));
  EXPECT_EQ(matches("night", "unknown"), (Rows{}));
}

TEST(CatalogParsing, ItsTimeGrowsWithTheSizeOfTheAnswerOnly) {
  using Seconds = std::chrono::duration<double>;
  constexpr int bytes = 60'000;
  const auto repeated = [](const char* text) {
    const QByteArray unit = text;
    return unit.repeated(bytes / static_cast<int>(unit.size()));
  };
  const auto time = [](const QByteArray& text) {
    const QByteArray answer =
        "[{\"stream_id\":1,\"name\":\"a" + text + "\",\"stream_icon\":\"http://" + text + "/\"}]";
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(parse(answer).size(), 1u);
    return Seconds(std::chrono::steady_clock::now() - begin);
  };
  const Seconds harmless = time(repeated("\xC3\xA9"));
  // Marks of one class, of classes out of order, a letter that decomposes into marks, syllables.
  for (const char* unit : {"\xCC\x81", "\xCC\x81\xCC\x96", "\xE0\xBD\xB3", "\xE1\x85\xA1"})
    EXPECT_LT(time(repeated(unit)), 30 * harmless + Seconds(0.01)) << unit;
}

}  // namespace
}  // namespace vantor::test

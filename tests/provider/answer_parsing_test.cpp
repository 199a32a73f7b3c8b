// What comes of the provider's answers about libraries, episodes and programmes.
#include <gtest/gtest.h>

#include "json/base64_text.h"
#include "library/folded_text.h"
#include "platform/app_error.h"
#include "provider/catalog_parsing.h"
#include "provider/episodes_parsing.h"
#include "provider/guide_parsing.h"
#include "support/peak_memory.h"
#include "support/sentence.h"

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
  EXPECT_EQ(live.item(0), (MediaItem{.id = u"live:12"_s,
                                     .providerID = u"12"_s,
                                     .kind = LibraryKind::live,
                                     .name = u"One"_s,
                                     .category = u"7"_s,
                                     .artwork = QUrl(u"http://h.example/a.png?x=1#f"_s),
                                     .fileExtension = u"m3u8"_s,
                                     .rating = u"4.5"_s,
                                     .year = u"1"_s}));
  EXPECT_EQ(live.categories(),
            (std::vector<MediaCategory>{{u"7"_s, u"News"_s}, {u"8"_s, QString()}}));

  const MediaItem show = parse(R"([{"series_id":"5","stream_id":9,"cover":"https://h.example/c",
                                    "plot":"Long"}])",
                               LibraryKind::shows)
                             .item(0);
  EXPECT_EQ(show, (MediaItem{.id = u"shows:5"_s,
                             .providerID = u"5"_s,
                             .kind = LibraryKind::shows,
                             .name = u"Untitled"_s,
                             .artwork = QUrl(u"https://h.example/c"_s),
                             .fileExtension = u"mkv"_s,
                             .plot = u"Long"_s,
                             .rating = QString(),
                             .year = QString()}));
}

TEST(CatalogParsing, OfCategoriesWithoutEndTheFirstAreKept) {
  QByteArrayList rows;
  for (int id = 0; id < 6'000; ++id)
    rows.append("{\"category_id\":" + QByteArray::number(id) + '}');
  const Catalog catalog = parse("[]", LibraryKind::live, '[' + rows.join(',') + ']');
  ASSERT_EQ(catalog.categories().size(), 5'000u);
  EXPECT_EQ(catalog.categories().back().id, u"4999"_s);
}

TEST(CatalogParsing, NumbersKeepTheirText) {
  const Catalog catalog = parse(
      R"([{"stream_id":123456789012345678901234567890},{"stream_id":0},{"stream_id":-7},
          {"stream_id":12.0},{"stream_id":1e3},{"stream_id":4.50},{"stream_id":true},
          {"stream_id":1e400},{"stream_id":1e20},{"stream_id":9e307}])");
  QStringList numbers;
  for (std::size_t i = 0; i < catalog.size(); ++i) numbers.append(catalog.item(i).providerID);
  EXPECT_EQ(numbers.join(u' '),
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
  QByteArrayList rows;
  for (int i = 0; i < count; ++i)
    rows.append("{\"stream_id\":%1,\"container_extension\":\"e%1\"}"_ba.replace(
        "%1", QByteArray::number(i)));
  const Catalog catalog = parse('[' + rows.join(',') + ']');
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

TEST(FoldedText, IsTheSameForTheSameLettersInAnyCase) {
  const std::pair<const char*, const char*> same[] = {
      {"NIGHT", "night"}, {"\xC3\xA9T", "E\xCC\x81t"}, {"STRASSE", "stra\xC3\x9F\x65"}};
  for (const auto& [one, other] : same) EXPECT_EQ(folded(one), folded(other));
  EXPECT_NE(folded("e"), folded("\xC3\xA9"));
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

const MediaItem someShow{.id = u"shows:9"_s,
                         .providerID = u"9"_s,
                         .kind = LibraryKind::shows,
                         .name = u"Some Show"_s,
                         .category = u"c"_s,
                         .artwork = QUrl(u"http://h.example/p.png"_s),
                         .plot = u"plot"_s};

/// "id/season/episode" of each, "-" for a number that is absent.
std::string summary(const QByteArray& seasons) {
  const auto number = [](std::optional<int> value) {
    return value ? std::to_string(*value) : std::string("-");
  };
  std::string text;
  for (const MediaItem& episode : parseEpisodes("{\"episodes\":" + seasons + "}", someShow))
    text += (text.empty() ? "" : " ") + episode.providerID.toStdString() + "/" +
            number(episode.season) + "/" + number(episode.episode);
  return text;
}

TEST(Episodes, TakeTheirFieldsFromTheRowAndTheShow) {
  const auto episodes = parseEpisodes(
      R"({"info":{"name":"x"},"episodes":{"1":[
          {"id":"71","episode_num":2,"title":"","container_extension":"","plot":"no"},
          {"id":70,"episode_num":"1","title":"Pilot \u00e9","container_extension":"mp4"}]}})",
      someShow);
  ASSERT_EQ(episodes.size(), 2);
  EXPECT_EQ(episodes.at(0), (MediaItem{.id = u"episode:70"_s,
                                       .providerID = u"70"_s,
                                       .kind = LibraryKind::shows,
                                       .name = u"Pilot \u00e9"_s,
                                       .category = u"c"_s,
                                       .artwork = someShow.artwork,
                                       .fileExtension = u"mp4"_s,
                                       .episode = 1,
                                       .season = 1,
                                       .show = someShow.name,
                                       .showID = someShow.id}));
  EXPECT_EQ(episodes.at(1).name, QString());
  EXPECT_EQ(episodes.at(1).fileExtension, u"mkv"_s);
}

TEST(Episodes, ComeInViewingOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"10":[{"id":1}],"2":[{"id":2}],"1":[{"id":3}]})", "3/1/- 2/2/- 1/10/-"},
      {R"({"1":[{"id":1}],"S1":[{"id":2}],"-1":[{"id":3}],"+2":[{"id":4}]})",
       "3/-1/- 2/-/- 1/1/- 4/2/-"},
      {R"({"1":[{"id":"a","episode_num":3},{"id":"b","episode_num":"1"},
                {"id":"c","episode_num":1},{"id":"d","episode_num":"x"},{"id":"e"}]})",
       "d/1/- e/1/- b/1/1 c/1/1 a/1/3"},
      {R"({"2":[{"id":"a"},{"id":"b"}],"1":[{"id":"b"},{"id":""},{"title":"no id"},{"id":"b"}]})",
       "b/1/- a/2/-"},
      {R"({"":[{"id":1,"episode_num":1.5}],"9223372036854775807":[{"id":2}],
           "9223372036854775808":[{"id":3}]})",
       "1/-/- 3/-/- 2/-/-"},
      {R"({"1":[]})", ""},
      {"{}", ""},
  };
  for (const auto& [seasons, expected] : cases) EXPECT_EQ(summary(seasons), expected);
}

TEST(Episodes, OnlyTheShapeOfAnAnswerFailsIt) {
  for (const char* shape :
       {"[]", "{}", R"({"episodes":[]})", R"({"episodes":null})", R"({"episodes":{"1":{}}})",
        R"({"episodes":{"1":[{"id":1},2]}})", R"({"episodes":{"1":"x","2":[]}})"})
    EXPECT_EQ(sentence([&] { parseEpisodes(shape, someShow); }),
              u"This show's episodes could not be read."_s)
        << shape;
}

QByteArray answerOf(QByteArray row, int rows, const char* before = "{\"episodes\":{\"1\":[",
                    const char* after = "]}}") {
  row += ',';
  QByteArray answer = before + row.repeated(rows);
  answer.chop(1);
  return answer + after;
}

TEST(Episodes, RowsAreCountedAndThoseWithoutAnIdTakeNoMemory) {
  const int rows = 500'000;
  const auto peak = [](QByteArray answer) {
    return peakMemory([&] { parseEpisodes(std::move(answer), someShow); });
  };
  const auto unread = peak(answerOf("{}", rows, "{\"episodes\":{},\"x\":[", "]}"));
  EXPECT_LT(peak(answerOf("{}", rows)), 2 * unread + 4'000'000);
  EXPECT_LT(peak(answerOf("{}", rows, "{\"episodes\":{\"1\":[{\"id\":7},")),
            2 * unread + 4'000'000);
  EXPECT_EQ(parseEpisodes(answerOf("{\"id\":1}", maximumEpisodeRows), someShow).size(), 1);
  EXPECT_THROW(parseEpisodes(answerOf("{\"id\":1}", maximumEpisodeRows + 1), someShow), AppError);
}

const QString channelID = u"live:7"_s;

QString ids(const GuideEntries& entries) {
  QStringList list;
  for (const GuideEntry& entry : entries) list.append(entry.id);
  return list.join(QLatin1Char(' '));
}

TEST(Guide, ReadsTimesAndTexts) {
  const GuideEntries entries = parseGuide(
      R"({"more":[1],"epg_listings":[
          {"title":"VGhlIE5ld3M=","description":"w6k=","start_timestamp":"1800000000",
           "stop_timestamp":1800000060.5},
          {"title":"The News","start_timestamp":1700000000,"stop_timestamp":"1700000001"}]})",
      channelID);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0].title, u"The News"_s);
  EXPECT_EQ(entries[0].description, u"\u00e9"_s);
  EXPECT_EQ(entries[0].start.time_since_epoch(), std::chrono::seconds(1'800'000'000));
  EXPECT_EQ(entries[0].end - entries[0].start, std::chrono::milliseconds(60'500));
  EXPECT_EQ(entries[1].title, u"The News"_s) << "a plain text stays";
  EXPECT_EQ(entries[1].description, QString());
  EXPECT_EQ(ids(entries), u"live:7:0 live:7:1"_s) << "the provider's order";
}

TEST(Guide, SkipsRowsWithoutUsableTimesAndCountsThem) {
  const GuideEntries entries = parseGuide(
      R"({"epg_listings":[{"start_timestamp":5,"stop_timestamp":5},
          {"start_timestamp":6,"stop_timestamp":5},{"start_timestamp":"","stop_timestamp":5},
          {"start_timestamp":"1 ","stop_timestamp":5},{"start_timestamp":null,"stop_timestamp":5},
          {"stop_timestamp":5},{},{"start_timestamp":"nan","stop_timestamp":5},
          {"start_timestamp":-1.5,"stop_timestamp":true}]})",
      channelID);
  EXPECT_EQ(ids(entries), u"live:7:8"_s);
}

TEST(Guide, TimesMayLieFarAway) {
  const GuideEntries entries = parseGuide(
      R"({"epg_listings":[{"start_timestamp":-32503680000,"stop_timestamp":32503680000.5},
          {"start_timestamp":-1e300,"stop_timestamp":1e300},
          {"start_timestamp":9223372036.8547755,"stop_timestamp":99999999999999999999}]})",
      channelID);
  ASSERT_EQ(ids(entries), u"live:7:0 live:7:1 live:7:2"_s);
  EXPECT_EQ(entries[0].start.time_since_epoch(), std::chrono::seconds(-32'503'680'000));
  EXPECT_EQ(entries[0].end.time_since_epoch(), std::chrono::milliseconds(32'503'680'000'500));
  for (const GuideEntry& entry : entries)
    EXPECT_GT(entry.end - entry.start, std::chrono::hours(1)) << entry.id.toStdString();
}

TEST(Guide, WhatItBecomesIsBounded) {
  const auto read = [](const QByteArray& row, int rows) {
    return parseGuide(answerOf(row, rows, "{\"epg_listings\":[", "]}"), channelID);
  };
  QByteArray row = R"({"start_timestamp":1,"stop_timestamp":2,"description":"")";
  EXPECT_EQ(read(row + '}', 600'000).size(), maximumProgrammes);
  row.chop(1);
  const GuideEntries entries = read(row + QByteArray(100'000, 'x') + "\"}", 9);
  EXPECT_EQ(entries.size(), 3);
  EXPECT_EQ(entries.last().description.size(), maximumProgrammeText - 200'000);
}

TEST(Guide, AnotherShapeIsAnEmptyGuide) {
  for (const char* shape :
       {"[]", "{}", R"({"epg_listings":{}})", R"({"epg_listings":"x"})", R"([{"epg_listings":[]}])",
        R"({"epg_listings":[{"start_timestamp":1,"stop_timestamp":2},7]})"})
    EXPECT_TRUE(parseGuide(shape, channelID).isEmpty()) << shape;
}

TEST(Base64Text, IsDecodedOnlyInItsExactForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"TmV3cw==", "News"}, {"TmV3czE=", "News1"}, {"TmV3", "New"}, {"4pyT", "\u2713"}};
  for (const auto& [encoded, decoded] : cases)
    EXPECT_EQ(textFromBase64(encoded), QString::fromUtf8(decoded)) << encoded;
  // The bytes of "News" are no UTF-8, those of the last two a surrogate and an overlong form.
  for (const char* text : {"News", "abcd", "TmV3cw=", "TmV3cw", "TmV3cw===", "====", "TmV3\ncw==",
                           "TmV3cw==\n", "Tm=3cw==", "TmV3 cw=", "4py-", "/w==", "7aCA", "wIA="})
    EXPECT_EQ(textFromBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace vantor::test

// Every golfer field, from its row, through each way a card travels: the
// spreadsheet export imported back, the .GLF file written and read, and the
// score sheet opened on the golfer and closed with Done. A new field's row
// fails this test until it has sample values below.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/golfer_fields.h"
#include "core/roster.h"
#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using core::GolferCard;
using core::GolferField;
using core::GolferFieldId;

// Cards that differ from import's new golfer named Ann in this field alone:
// a number field at both ends of its range, the field's own samples otherwise.
std::vector<GolferCard> samplesOf(const GolferField& field) {
    std::vector<GolferCard> cards;
    const auto with = [&cards](auto change) {
        GolferCard card = core::newImportedGolfer();
        card.name = "Ann";
        change(card);
        cards.push_back(card);
    };
    if (field.number != nullptr) {
        for (const long value : {field.range.low, field.range.high}) {
            with([&](GolferCard& c) { c.*field.number = static_cast<std::int16_t>(value); });
        }
        return cards;
    }
    switch (field.id) {
    case GolferFieldId::Name: {
        // The shortest and the longest name, one that a spreadsheet would
        // run, and code page 437 letters.
        std::string longest = "=SUM(1+1) M\x81ller";
        longest.resize(static_cast<std::size_t>(field.range.high), 'x');
        for (const std::string& name : {std::string(static_cast<std::size_t>(field.range.low), 'A'), longest,
                                        std::string("'Tis @home"), std::string("-J\x94rg+")}) {
            with([&](GolferCard& c) { c.name = name; });
        }
        break;
    }
    case GolferFieldId::Scores:
        with([&](GolferCard& c) { c.scores.fill(static_cast<std::int16_t>(field.range.high)); });
        with([](GolferCard& c) { c.scores[0] = static_cast<std::int16_t>(core::TotalHigh); });
        break;
    case GolferFieldId::Index:
        // On White (CR 71.1, Slope 129, par 72) the handicap is the rounded Course Handicap.
        for (const std::pair<int, int>& sample : {std::pair{277, 31}, std::pair{-24, -4}, std::pair{540, 61}}) {
            with([&](GolferCard& c) {
                c.index = static_cast<std::int16_t>(sample.first);
                c.tee = 1;
                c.handicap = static_cast<std::int16_t>(sample.second);
            });
        }
        break;
    case GolferFieldId::Tee:
        with([](GolferCard& c) {  // on tee set 10, rated 70.0 at par 72 on Slope 113: CH 8
            c.index = 100;
            c.tee = static_cast<std::int16_t>(core::TeeSetCount);
            c.handicap = 8;
        });
        break;
    case GolferFieldId::Member:
        with([](GolferCard& c) { c.member = "1234567"; });
        with([&](GolferCard& c) { c.member = std::string(static_cast<std::size_t>(field.range.high), 'M'); });
        break;
    case GolferFieldId::Handicap:
    case GolferFieldId::Team:
    case GolferFieldId::Flight:
    case GolferFieldId::Skins:
    case GolferFieldId::Group:
    case GolferFieldId::Start:
    case GolferFieldId::Time: break;  // numbers, above
    }
    return cards;
}

}  // namespace
}  // namespace brambleton::forms

namespace brambleton::core {
// A card as a line in test messages.
void PrintTo(const GolferCard& c, std::ostream* out) {
    *out << c.name << "|" << c.handicap << "|" << c.team << "|" << c.flight << "|" << c.skinsPlayer << "|";
    for (const std::int16_t s : c.scores) *out << s << ",";
    *out << "|" << (c.index ? std::to_string(*c.index) : "-") << "|" << c.tee << "|" << c.member;
    *out << "|" << c.group << "|" << c.start << "|" << c.time;
}
}  // namespace brambleton::core

namespace brambleton::forms {
namespace {

class GolferCardRoundTrip : public testing::FormsTest {
protected:
    // Tee sets 1 (White) and 10 for the Index golfers, and no golfer.
    static core::Tournament withTees() {
        core::Tournament t;
        const auto define = [&t](int tee, const char* name, int rating, int slope) {
            core::TeeSet& set = t.TeeSets.at(static_cast<std::size_t>(tee - 1));
            set.Name = name;
            set.Rating = static_cast<std::int16_t>(rating);
            set.Slope = static_cast<std::int16_t>(slope);
            set.Par.fill(4);
        };
        define(1, "White", 711, 129);
        define(core::TeeSetCount, "Red - Ladies", 700, 113);
        return t;
    }

    // A tournament of one golfer, the card, named so that it is not deleted.
    static core::Tournament holding(const GolferCard& card) {
        core::Tournament t = withTees();
        t.GolferCount = 1;
        t.storeCard(1, card);
        return t;
    }

    static GolferCard throughExportAndImport(const GolferCard& card) {
        core::Tournament back = withTees();
        const core::RosterImport plan = core::planRosterImport(back, core::exportRoster(holding(card)));
        EXPECT_FALSE(plan.refused()) << plan.problems.front();
        core::applyRosterImport(plan, back);
        EXPECT_EQ(back.GolferCount, 1);
        return back.card(1);
    }

    static GolferCard throughTheFile(const GolferCard& card) {
        core::Tournament back;
        core::FileBoxes boxes;
        const core::FileResult read = core::parseTournament(core::formatTournament(holding(card)), back, boxes);
        EXPECT_TRUE(read.ok) << read.error;
        return back.card(1);
    }

    // The golfer list's Edit on the golfer, then Done.
    GolferCard throughTheScoreSheet(const GolferCard& card) {
        T = holding(card);
        forms.frmGolferLIst.NameList.clear();
        forms.frmGolferLIst.NameList.addItemWithData(card.name, 1);
        forms.FRMGOLF.show();
        forms.frmGolferLIst.show();
        forms.frmGolferLIst.NameList.setListIndex(0);
        forms.frmGolferLIst.cmdEdit.click();
        EXPECT_EQ(forms.frmScoreSht.boxCard(), card) << "the sheet shows the card";
        forms.frmScoreSht.cmdDone.click();
        run();
        EXPECT_FALSE(forms.frmScoreSht.isVisible());
        return T.card(1);
    }
};

TEST_F(GolferCardRoundTrip, EveryFieldThroughImportExportFileAndScoreSheet) {
    for (const GolferField& field : core::golferFields()) {
        SCOPED_TRACE(std::string(field.name));
        const std::vector<GolferCard> samples = samplesOf(field);
        ASSERT_FALSE(samples.empty()) << "the field has no samples in this test";
        for (const GolferCard& card : samples) {
            SCOPED_TRACE(::testing::PrintToString(card));
            EXPECT_EQ(throughExportAndImport(card), card);
            EXPECT_EQ(throughTheFile(card), card);
            // An edited golfer always belongs to a flight: a blank flight box stores flight 1.
            GolferCard edited = card;
            if (edited.flight == 0) edited.flight = 1;
            EXPECT_EQ(throughTheScoreSheet(card), edited);
        }
    }
}

}  // namespace
}  // namespace brambleton::forms

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "VariantPanels.h"

#include "CricketBoard.h"
#include "CricketMarksTable.h"
#include "CricketVariant.h"

namespace {

// Cricket's marks table, from the facts cricketBoard() reads off the game.
class CricketPanel : public VariantPanel
{
public:
    explicit CricketPanel(QWidget* parent) : table_(new CricketMarksTable(parent)) {}
    ~CricketPanel() override { delete table_; }

    QWidget* widget() const override { return table_; }
    void show(const VariantGame& game) override
    {
        if (const auto* cricket = dynamic_cast<const CricketGame*>(&game))
            table_->setBoard(cricketBoard(cricket->settings(), cricket->state()));
    }

private:
    CricketMarksTable* table_;
};

struct PanelEntry
{
    const char* id; // the variant's
    std::unique_ptr<VariantPanel> (*make)(QWidget* parent);
};

const PanelEntry kPanels[] = {
    {"cricket",
     [](QWidget* parent) -> std::unique_ptr<VariantPanel> {
         return std::make_unique<CricketPanel>(parent);
     }},
};

} // namespace

std::unique_ptr<VariantPanel> makeVariantPanel(QStringView variantId, QWidget* parent)
{
    for (const PanelEntry& entry : kPanels)
        if (variantId == QLatin1String(entry.id))
            return entry.make(parent);
    return nullptr;
}

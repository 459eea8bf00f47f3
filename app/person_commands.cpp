#include "app/person_commands.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/person_panel.h"
#include "app/result_view.h"
#include "readings/personal_readings.h"

void ShowPersonPanelCommand(TFrmmain& window, const CatalogueItem&)
{
    window.showPersonPanel();
}

void PersonReadingCommand(TFrmmain& window, const CatalogueItem& item)
{
    window.runPersonReading(PersonReading(item.number));
}

void TFrmmain::RzBitBtn7Click()
{
    BloodTypeReading(subject, *resultPane);
}

void TFrmmain::RzBitBtn5Click()
{
    BirthdayReading(subject, *resultPane);
}

void TFrmmain::RzBitBtn9Click()
{
    ZodiacReading(subject, *resultPane);
}

void TFrmmain::RzBitBtn10Click()
{
    StarSignReading(subject, *resultPane);
}

void TFrmmain::RzBitBtnsaveClick()
{
    YearReading(subject, *resultPane);
}

void TFrmmain::EmotionalQuotientClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::EmotionalQuotient);
}

void TFrmmain::StrengthClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Strength);
}

void TFrmmain::CelebritiesClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Celebrities);
}

void TFrmmain::HealthClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Health);
}

void TFrmmain::AdviceClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Advice);
}

void TFrmmain::FlawsClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Flaws);
}

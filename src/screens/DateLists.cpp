#include "screens/DateLists.h"

#include "storage/ProfileStore.h"

#include <QComboBox>
#include <QLineEdit>

namespace quillmere {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;
constexpr int kDefaultYear = 1980;

void selectIfListed(QComboBox& list, const QString& text)
{
    const int index = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list.setCurrentIndex(index);
}

// The numbers from first to last, as the lists show them.
QStringList numbersFrom(int first, int last)
{
    QStringList numbers;
    numbers.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        numbers.append(QString::number(n));
    return numbers;
}

} // namespace

// Each list is filled at once: added one by one, every item is announced to the list on its own.
void fillDateLists(const QLocale& locale, QComboBox& day, QComboBox& month, QComboBox& year)
{
    day.clear();
    day.addItems(numbersFrom(1, 31));
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months.append(locale.monthName(m, QLocale::LongFormat));
    month.clear();
    month.addItems(months);
    year.clear();
    year.addItems(numbersFrom(kFirstYear, kLastYear));
    day.setCurrentIndex(0);
    month.setCurrentIndex(0);
    year.setCurrentIndex(kDefaultYear - kFirstYear);
}

bool prefillFromProfile(const AppFolder& folder, const QString& profile, QLineEdit& name, QComboBox& day,
                        QComboBox& month, QComboBox& year)
{
    const auto details = ProfileStore(folder).details(profile);
    if (!details.ok())
        return false;
    name.setText(details->personName);
    selectIfListed(month, details->month);
    selectIfListed(day, details->day);
    selectIfListed(year, details->year);
    return true;
}

} // namespace quillmere

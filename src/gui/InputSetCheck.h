#pragma once

#include <QLineEdit>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pages/NumericField.h"
#include "widgets/FieldCaption.h"

class QWidget;

// What a calculation request checks first: the page's fields whose value in the
// input set breaks the field's rule (a file, the start-up or another page may have
// put it there), by their captions in the page's order.
template <class Input, class FollowUp>
QStringList RejectedFieldCaptions(Input& in,
                                  const std::vector<std::pair<const NumericFieldRule<Input, FollowUp>*, QLineEdit*>>& fields) {
    QStringList captions;
    for (const auto& [rule, edit] : fields)
        if (!HoldsAcceptedValue(in, *rule)) captions << FieldCaption(edit);
    return captions;
}

// The problem of two stations at one place, whose path has no length.
inline void AddCoincidentStations(QStringList& problems, double lat1, double lon1, double lat2, double lon2) {
    if (lat1 == lat2 && lon1 == lon2) problems << QStringLiteral("станции совпадают");
}

// Shows the one message of a refused request and returns true; with no problems
// it shows nothing and returns false.
bool RefuseCalculation(QWidget* owner, const QStringList& problems);

// Shows why a request cannot go ahead and returns true; with no reason it shows
// nothing and returns false.
bool RefuseRequest(QWidget* owner, const std::optional<std::string>& reason);

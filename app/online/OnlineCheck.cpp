// The "Online" indicator's question, in a module of its own: QtNetwork and the libraries
// it pulls in (Kerberos, libproxy) are loaded only when the start window asks, after its
// first paint, not with the program.
#include <QNetworkInformation>

#include "app/online/OnlineCheck.h"

extern "C" Q_DECL_EXPORT int velmora_system_is_online() {
    if (QNetworkInformation::instance() ||
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online ? 1 : 0;
    return -1;
}

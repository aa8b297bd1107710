#include "foundation/network_module_preload.h"

#include "foundation/loaded_http_client.h"

NetworkModulePreload::NetworkModulePreload(const QUrl &firstRequest)
    : m_loading([firstRequest] { LoadedHttpClient::PrepareModule(firstRequest); })
{
}

NetworkModulePreload::~NetworkModulePreload()
{
    m_loading.join();
}

#pragma once

#include <string>

namespace services {

class ServiceHost;

/// GET remote-config: the JSON object in `file`, read at each request, or sample values when `file` is empty.
void AddRemoteValues(ServiceHost& host, const std::string& file);

/// POST send-data/v1 and send-data/ironsource/v1: one ad impression each.
void AddImpressions(ServiceHost& host);

}  // namespace services

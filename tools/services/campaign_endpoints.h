#pragma once

namespace services {

class ServiceHost;

/// The cross-promotion server, with a sample campaign of three made-up games:
/// POST api/banners, api/videos and api/event; GET click/APP, which redirects to the store; GET creatives/FILE.
void AddCampaign(ServiceHost& host);

}  // namespace services

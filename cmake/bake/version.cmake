# The one record of the version: the label, the store comparison and --version all read it.
file(CONFIGURE OUTPUT ${RESOURCES_OUT}/VersionInfo/VersionInfoConfig.json
     CONTENT [[{"versionString": "${PROJECT_VERSION}", "bundleVersionCode": "${HANGTIME_BUILD_NUMBER}"}]])

# Run with cmake -P after the web bundle is linked: writes the service worker into the site with
# the bundle's version, a digest of its files, so that every new bundle makes a new worker.
#   -DSITE=<site folder> -DTEMPLATE=<web/service-worker.js>
set(digests "")
foreach(file morvane.js morvane.wasm morvane.data index.html manifest.webmanifest icon-192.png
        icon-512.png icon-maskable-512.png)
    file(SHA256 "${SITE}/${file}" digest)
    string(APPEND digests "${digest}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 MORVANE_BUNDLE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)

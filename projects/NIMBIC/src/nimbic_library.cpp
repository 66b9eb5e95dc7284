// Load-time anchor of libnimbic.
namespace varnholt_driver {}

// Keeps every layer library non-empty while it is being filled.
namespace brevant_layer_placeholder {}
